#pragma once

#include "ui_user/border_outline.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QWidget>

namespace ui_user {

/// The drop hints of a channel row: the row outlined while a user is dragged over it, and under
/// it a 1-px strip across the full width, 0xFFEEEEEE while a channel or group is, transparent
/// otherwise. The strip always takes its pixel, so rows never move when it lights up.
class DragInBorderWithPlaceHolder final : public QWidget {
    Q_OBJECT
public:
    explicit DragInBorderWithPlaceHolder(QWidget *child, QWidget *parent = nullptr);
    void setState(const DragItemState &state);
    /// Shows the notifier's value from now on.
    void follow(DragItemStateNotifier *notifier);
    [[nodiscard]] bool isOutlined() const { return m_outline->isShown(); }
    [[nodiscard]] bool isStripLit() const { return m_stripLit; }
    [[nodiscard]] QWidget *strip() const { return m_strip; }

private:
    BorderOutline *m_outline;
    QWidget *m_strip;
    bool m_stripLit = false;
};

} // namespace ui_user
