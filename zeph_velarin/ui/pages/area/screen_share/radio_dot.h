#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace zeph {

/// A 16-px on/off dot of the light dialogs; its picture follows hover and press. A tap calls
/// the change callback once with the negated value.
class RadioDot final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kSize = 16;

    RadioDot(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
    void setValue(bool value);
    [[nodiscard]] bool value() const { return m_value; }
    /// The picture shown now (with ".pressed.svg" or ".hovering.svg" while pressed or hovered).
    [[nodiscard]] QString iconPath() const;
    [[nodiscard]] QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
};

} // namespace zeph
