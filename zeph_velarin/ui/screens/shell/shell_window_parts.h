#pragma once
// How the shell's windows fill their box and take their form before they first draw.

#include <QWidget>
#include "ui/screens/shell/shell_background.h"
#include "uikit/title_bar/app_bar_buttons.h"
#include "uikit/title_bar/draggable_app_bar.h"
#include "ui/routes/app_shell_hooks.h"
#include "ui/screens/main_window/tray_wrapper.h"
#include <QGridLayout>
#include <QVBoxLayout>

namespace zeph::shell_window_parts {

inline QVBoxLayout *fill(QWidget *parent, QWidget *child)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
    return layout;
}

// Gives the window the screen's form while the screen is being made: the router shows it in
// the same turn of the event loop, so its first drawing is already at the right size (applied
// later, the main window would first be drawn squeezed into the login window).
inline void applyFormBeforeFirstDraw(WindowForm form)
{
    AppShellHooks::instance().applyForm(form);
}

// The sign-in pages (or on-board pages) under the draggable title bar, with the tray menu.
inline QWidget *smallWindow(QWidget *pages, QWidget *parent)
{
    auto *stack = new QWidget();
    auto *grid = new QGridLayout(stack);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pages != nullptr ? pages : new ShellBackground(nullptr), 0, 0);
    ui::AppBarProps props;
    props.showMaximize = false;
    props.doubleClickMaximize = false;
    props.closeExits = true; // the close button ends the client at once
    auto *bar = new ui::DraggableAppBar(35, props);
    bar->setObjectName(QStringLiteral("LoginTitleBar"));
    grid->addWidget(bar, 0, 0, Qt::AlignTop);
    return new TrayWrapper(false, stack, parent);
}

} // namespace zeph::shell_window_parts
