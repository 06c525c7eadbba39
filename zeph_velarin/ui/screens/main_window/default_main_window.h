#pragma once

#include "ui/screens/main_window/main_window_slots.h"
#include "ui/screens/main_window/window_wrapper.h"

#include <QWidget>

namespace zeph {

class MainWindowLayout;
class MainWindowNav;
class TrayWrapper;

/// The signed-in main window: the invitation listener around the window frame around the tray
/// wrapper (with "显示主界面") around the panels; a black cover over everything while a shared
/// screen is watched full screen.
class DefaultMainWindow final : public QWidget {
    Q_OBJECT

public:
    DefaultMainWindow(MainWindowNav *nav, MainWindowSlots panels, WindowWrapper::InputFix inputFix = {},
                      QWidget *parent = nullptr);

    [[nodiscard]] WindowWrapper *windowWrapper() const { return m_wrapper; }
    [[nodiscard]] TrayWrapper *trayWrapper() const { return m_tray; }
    [[nodiscard]] MainWindowLayout *mainLayout() const { return m_layout; }
    /// Covers the window in black (full-screen viewing of a shared screen) or removes the cover.
    void setFullScreenCover(bool on);
    [[nodiscard]] bool hasFullScreenCover() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    WindowWrapper *m_wrapper = nullptr;
    TrayWrapper *m_tray = nullptr;
    MainWindowLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_cover = nullptr;
};

} // namespace zeph
