#include "ui/screens/main_window/tray_wrapper.h"

#include "logic/app_window/app_window_service.h"
#include "logic/app_window/tray_service.h"

#include <QVBoxLayout>

namespace zeph {

TrayWrapper::TrayWrapper(bool showItem, QWidget *child, QWidget *parent)
    : QWidget(parent), m_showItem(showItem), m_logger(QStringLiteral("tray.wrapper"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    attach();
}

void TrayWrapper::attach()
{
    Tray *tray = TrayService::instance().tray();
    if (!tray) {
        return;
    }
    m_tray = tray;
    QList<TrayMenuItem> items;
    if (m_showItem) {
        items << TrayMenuItem{QStringLiteral("show_window"), QStringLiteral("显示主界面")};
    }
    items << TrayMenuItem{QStringLiteral("exit_app"), QStringLiteral("退出")};
    tray->setContextMenu(items);

    connect(tray, &Tray::mouseDown, this, [this] {
        m_logger.info(QStringLiteral("onTrayIconMouseDown"));
        AppWindowService::instance().focus();
    });
    connect(tray, &Tray::rightMouseDown, this, [this] {
        m_logger.info(QStringLiteral("onTrayIconRightMouseDown"));
        if (m_tray) {
            m_tray->popUpContextMenu();
        }
    });
    connect(tray, &Tray::menuItemClicked, this, &TrayWrapper::onMenuItem);
}

void TrayWrapper::onMenuItem(const QString &key)
{
    m_logger.info(QStringLiteral("onTrayMenuItemClick ") + key);
    if (key == QLatin1String("show_window")) {
        AppWindowService::instance().restore();
    } else if (key == QLatin1String("exit_app")) {
        auto closing = AppWindowService::instance().close(); // runs to the end of the process
    }
}

} // namespace zeph
