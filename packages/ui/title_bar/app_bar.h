#pragma once

#include <QWidget>

#include <functional>

namespace ui {

class BoxedIcon;

/// The six options of a title bar, with the views the application supplies for the optional
/// buttons (the voice detail toggle, the invitation rewards button, minimal mode, support).
struct AppBarProps {
    bool showMaximize = true;
    bool doubleClickMaximize = true;
    bool showVoiceDetailToggle = false;
    bool closeExits = false;
    bool showInvitationAndMinimal = false;
    bool showSupport = false;
    std::function<QWidget *()> voiceDetailToggle;
    std::function<QWidget *()> invitationButton;
    /// Turns the window into the floating voice window.
    std::function<void()> onMinimalMode;
    /// The support page address (a setting of the build).
    QString supportUrl;
};

/// The drag area of the title bar: dragging moves the window, a double click may toggle maximized.
/// It takes the pointer without hiding it from views under it.
class MoveWindow : public QWidget {
    Q_OBJECT
public:
    explicit MoveWindow(bool doubleClickMaximize, QWidget *child = nullptr, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_doubleClickMaximize;
    bool m_pressed = false;
    bool m_systemMove = false;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};

/// The title bar's button row: 24 high with 10-pixel margins, each button 6 pixels after the last.
class AppBarButtons : public QWidget {
    Q_OBJECT
public:
    AppBarButtons(const AppBarProps &props, std::function<void()> closeAction, QWidget *parent = nullptr);
    /// The buttons in their order, by name ("support", "voiceDetail", "invitation", "minimal",
    /// "minimize", "maximize", "close").
    [[nodiscard]] QStringList buttonNames() const;
    [[nodiscard]] QWidget *button(const QString &name) const;
};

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

/// An `AppBar` in a box of the given height.
class DraggableAppBar : public QWidget {
    Q_OBJECT
public:
    DraggableAppBar(qreal height, AppBarProps props, QWidget *parent = nullptr);
    [[nodiscard]] AppBar *bar() const { return m_bar; }

private:
    AppBar *m_bar = nullptr;
};

/// The 30-pixel transparent strip that dialogs lay over the window's top edge: an `AppBar` with
/// maximize and double-click maximizing on, everything else off.
class FullAppBar : public QWidget {
    Q_OBJECT
public:
    explicit FullAppBar(QWidget *parent = nullptr);
    [[nodiscard]] AppBar *bar() const { return m_bar; }

private:
    AppBar *m_bar = nullptr;
};

} // namespace ui
