#include "uikit/title_bar/app_bar.h"

#include "uikit/title_bar/window_operations.h"

#include <QHBoxLayout>

namespace ui {

AppBar::AppBar(AppBarProps props, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_move = new MoveWindow(props.doubleClickMaximize, nullptr, this);
    layout->addWidget(m_move, 1);
    const bool closeExits = props.closeExits;
    auto *self = this;
    m_buttons = new AppBarButtons(
        props,
        [self, closeExits] {
            auto &service = WindowOperations::instance();
            if (closeExits) {
                service.close(self->window());
            } else {
                service.minimizeOrExit(self->window());
            }
        },
        this);
    layout->addWidget(m_buttons, 0, Qt::AlignVCenter);
}

} // namespace ui
