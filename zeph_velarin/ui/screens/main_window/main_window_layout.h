#pragma once

#include "ui/screens/main_window/main_window_slots.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class AppBar;
}

namespace zeph {

class MainWindowNav;
class MainWindowShake;

/// The main window's panels, later ones above earlier ones: the nav bar and the page view in a
/// row, the nav banner, the debug timer bar, the title bar, the mixer, the voice channel detail
/// (on an area's page), the prompt dialog and the invitation rewards dialog. The nav bar, page
/// view, title bar, mixer and voice channel detail each sit in a named focus scope.
class MainWindowLayout final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAppBarHeight = 35;

    MainWindowLayout(MainWindowNav *nav, MainWindowSlots panels, QWidget *parent = nullptr);

    [[nodiscard]] MainWindowShake *shake() const { return m_shake; }
    [[nodiscard]] ui::AppBar *appBar() const { return m_appBar; }
    /// The focus scope named `name` ("navBar", "mainContent", "appBar", "mixer",
    /// "voiceChannelDetailPage").
    [[nodiscard]] QWidget *scope(const QString &name) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Stack;
    MainWindowShake *m_shake = nullptr;
    ui::AppBar *m_appBar = nullptr;
};

} // namespace zeph
