#pragma once

#include "uikit/interaction/regular_item_state.h"

#include <QObject>

namespace ui {

/// The hover and pressed flags a view owns and feeds from its pointer events. Every setter
/// compares before it writes, so `changed` fires only on a real change.
class RegularItemStateMixin final : public QObject {
    Q_OBJECT
public:
    explicit RegularItemStateMixin(QObject *parent = nullptr) : QObject(parent) {}

    void onEnter();
    /// Leaving clears both flags at once, so a press that ends outside never looks pressed.
    void onExit();
    void onTapDown();
    void onTapUp();

    [[nodiscard]] bool isHovering() const { return m_state.isHovering; }
    [[nodiscard]] bool isPressed() const { return m_state.isPressed; }
    [[nodiscard]] const RegularItemState &itemState() const { return m_state; }

signals:
    void changed(const ui::RegularItemState &state);

private:
    void set(const RegularItemState &next);
    RegularItemState m_state;
};

} // namespace ui
