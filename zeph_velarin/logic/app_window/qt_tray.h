#pragma once

#include "logic/app_window/tray.h"

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace zeph {

/// The tray over QSystemTrayIcon. The menu is attached to the icon, so desktops whose tray
/// shows menus themselves (StatusNotifier) show it too; a right click then opens it.
class QtTray final : public Tray {
    Q_OBJECT

public:
    explicit QtTray(QObject *parent = nullptr);
    ~QtTray() override;

    [[nodiscard]] bool isAvailable() const override;
    void setIcon(const QString &path) override;
    void setToolTip(const QString &text) override;
    void setContextMenu(const QList<TrayMenuItem> &items) override;
    void popUpContextMenu() override;
    void destroy() override;

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace zeph
