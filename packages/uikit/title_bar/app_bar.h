#pragma once

#include "uikit/title_bar/app_bar_buttons.h"
#include "uikit/title_bar/move_window.h"

#include <QWidget>

namespace ui {

/// The application's own title bar: the drag area and the buttons.
class AppBar : public QWidget {
    Q_OBJECT
public:
    explicit AppBar(AppBarProps props = {}, QWidget *parent = nullptr);
    [[nodiscard]] AppBarButtons *buttons() const { return m_buttons; }
    [[nodiscard]] MoveWindow *moveArea() const { return m_move; }

private:
    AppBarButtons *m_buttons = nullptr;
    MoveWindow *m_move = nullptr;
};

} // namespace ui
