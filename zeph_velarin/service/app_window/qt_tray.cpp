#include "service/app_window/qt_tray.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace zeph {

QtTray::QtTray(QObject *parent)
    : Tray(parent), m_icon(std::make_unique<QSystemTrayIcon>()), m_menu(std::make_unique<QMenu>())
{
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            Q_EMIT mouseDown();
        } else if (reason == QSystemTrayIcon::Context) {
            Q_EMIT rightMouseDown();
        }
    });
    m_icon->setContextMenu(m_menu.get());
}

QtTray::~QtTray() = default;

bool QtTray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::setIcon(const QString &path)
{
    m_icon->setIcon(QIcon(path));
    if (isAvailable()) {
        m_icon->show();
    }
}

void QtTray::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

void QtTray::setContextMenu(const QList<TrayMenuItem> &items)
{
    m_menu->clear();
    for (const TrayMenuItem &item : items) {
        QAction *action = m_menu->addAction(item.label);
        action->setObjectName(item.key);
        action->setEnabled(item.enabled);
        connect(action, &QAction::triggered, this, [this, key = item.key] { Q_EMIT menuItemClicked(key); });
    }
}

void QtTray::popUpContextMenu()
{
    // The icon already opens its attached menu on a right click.
    if (!m_menu->isVisible() && m_icon->contextMenu() != m_menu.get()) {
        m_menu->popup(QCursor::pos());
    }
}

void QtTray::destroy()
{
    m_icon->hide();
}

} // namespace zeph
