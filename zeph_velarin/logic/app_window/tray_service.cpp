#include "logic/app_window/tray_service.h"

#include "logic/app_window/qt_tray.h"
#include "uikit/text_and_icons/asset_paths.h"

namespace zeph {

TrayService &TrayService::instance()
{
    static TrayService service;
    return service;
}

void TrayService::setFactory(Factory factory)
{
    m_factory = std::move(factory);
}

void TrayService::init()
{
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_tray = m_factory ? m_factory() : std::make_unique<QtTray>();
    m_tray->setIcon(ui::AssetPaths::resolve(QStringLiteral("assets/app_icons/app_icon.ico")));
    m_tray->setToolTip(QStringLiteral("Wendro"));
    Q_EMIT trayChanged();
}

void TrayService::dispose()
{
    if (!m_tray) {
        return;
    }
    m_tray->destroy();
    // Deleted later: a tray menu click may be what is running the close right now.
    m_tray.release()->deleteLater();
    Q_EMIT trayChanged();
}

bool TrayService::hasVisibleTray() const
{
    return m_tray && m_tray->isAvailable();
}

void TrayService::resetForTest()
{
    m_tray.reset();
    m_factory = nullptr;
    m_initialized = false;
}

} // namespace zeph
