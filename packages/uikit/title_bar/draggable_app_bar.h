#pragma once

#include "uikit/title_bar/app_bar.h"
#include "uikit/title_bar/app_bar_buttons.h"

#include <QWidget>

namespace ui {

/// An `AppBar` in a box of the given height.
class DraggableAppBar : public QWidget {
    Q_OBJECT
public:
    DraggableAppBar(qreal height, AppBarProps props, QWidget *parent = nullptr);
    [[nodiscard]] AppBar *bar() const { return m_bar; }

private:
    AppBar *m_bar = nullptr;
};

} // namespace ui
