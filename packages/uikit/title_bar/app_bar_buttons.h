#pragma once

#include <QWidget>

#include <functional>

namespace ui {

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

} // namespace ui
