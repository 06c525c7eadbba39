#pragma once

#include "ui/screens/main_window/main_window_slots.h"
#include "ui/screens/main_window/window_wrapper.h"

#include <QPointer>
#include <QStackedWidget>

#include <functional>

namespace zeph {

class DefaultMainWindow;
class MainWindowNav;

/// Switches the signed-in window between the default main window (page 0) and the floating
/// voice window (page 1) as the navigation state's floating flag changes, making the window
/// calls in their order without awaiting them.
class MainWindowControl final : public QStackedWidget {
    Q_OBJECT

public:
    struct Options {
        MainWindowSlots panels;
        WindowWrapper::InputFix inputFix;
        /// Tells the connectivity state which window shows.
        std::function<void(bool floating)> changeWindow;
        /// Clears the image cache after a switch; default: the memory service's forced clear.
        std::function<void()> cleanImageCache;
    };

    MainWindowControl(MainWindowNav *nav, Options options, QWidget *parent = nullptr);

    [[nodiscard]] DefaultMainWindow *defaultMainWindow() const { return m_main; }
    [[nodiscard]] QWidget *floatingWindow() const { return m_floating; }

private:
    void switchTo(bool floating);

    QPointer<MainWindowNav> m_nav;
    Options m_options;
    DefaultMainWindow *m_main = nullptr;
    QWidget *m_floating = nullptr;
    bool m_isFloating = false;
};

} // namespace zeph
