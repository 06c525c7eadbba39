#include "logic/app_window/qt_tray.h"

#include <QCursor>
#include <QIcon>
#include <QImageReader>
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

namespace {

// A tray shows its icon at a few dozen pixels even on dense screens; the icon file also holds
// a large picture for other uses, which would stay decoded for the life of the process.
constexpr int kLargestTrayIcon = 64;

QIcon trayIcon(const QString &path)
{
    QIcon icon;
    QImageReader reader(path);
    for (int frame = 0; frame < reader.imageCount(); ++frame) {
        if (!reader.jumpToImage(frame)) {
            break;
        }
        if (const QSize size = reader.size(); size.isValid() && std::max(size.width(), size.height()) <= kLargestTrayIcon) {
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
    }
    if (icon.isNull()) {
        // One large picture only: decode it at the tray's largest size.
        QImageReader single(path);
        const QSize size = single.size();
        if (size.isValid()) {
            single.setScaledSize(size.scaled(kLargestTrayIcon, kLargestTrayIcon, Qt::KeepAspectRatio)
                                     .boundedTo(size));
        }
        if (const QImage image = single.read(); !image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

} // namespace

void QtTray::setIcon(const QString &path)
{
    m_icon->setIcon(trayIcon(path));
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
