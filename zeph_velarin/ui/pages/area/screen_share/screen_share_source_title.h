#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class ScreenShareBloc;
class ScreenShareSourceTab;

/// The picker's source tabs: "程序" (windows), a question mark with a tip about full-screen
/// games, and "屏幕" (displays); the shown tab is black and underlined in blue.
class ScreenShareSourceTitle final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 26;

    explicit ScreenShareSourceTitle(ScreenShareBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ScreenShareSourceTab *windowsTab() const { return m_windows; }
    [[nodiscard]] ScreenShareSourceTab *screensTab() const { return m_screens; }

private:
    void refresh();

    QPointer<ScreenShareBloc> m_bloc;
    ScreenShareSourceTab *m_windows;
    ScreenShareSourceTab *m_screens;
};

} // namespace zeph
