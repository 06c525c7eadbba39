#include "etc/memory/wakelock_service.h"

#include "logging/logger.h"

#ifdef WENDRO_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace zeph {

namespace {
const logging::Logger kWakelockLog(QStringLiteral("service.wakelock"));
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
} // namespace

DisplayInhibitor::~DisplayInhibitor() = default;

std::optional<quint32> ScreenSaverInhibitor::inhibit(const QString &reason)
{
#ifdef WENDRO_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        kWakelockLog.warning(QStringLiteral("no session bus; the display may sleep"));
        return std::nullopt;
    }
    QDBusInterface screenSaver(kService, kPath, kService, bus);
    const QDBusReply<quint32> reply = screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("wendro"), reason);
    if (!reply.isValid()) {
        kWakelockLog.warning(QStringLiteral("screen saver inhibit failed: ") + reply.error().message());
        return std::nullopt;
    }
    return reply.value();
#else
    Q_UNUSED(reason);
    kWakelockLog.warning(QStringLiteral("no D-Bus support; the display may sleep"));
    return std::nullopt;
#endif
}

void ScreenSaverInhibitor::release(quint32 cookie)
{
#ifdef WENDRO_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusInterface(kService, kPath, kService, bus).call(QStringLiteral("UnInhibit"), cookie);
    }
#else
    Q_UNUSED(cookie);
#endif
}

WakelockService::WakelockService()
    : m_inhibitor(std::make_unique<ScreenSaverInhibitor>())
{
}

WakelockService &WakelockService::instance()
{
    static WakelockService service;
    return service;
}

void WakelockService::enable()
{
    if (!m_cookie) {
        m_cookie = m_inhibitor->inhibit(QStringLiteral("Screen share in full screen"));
    }
}

void WakelockService::disable()
{
    if (m_cookie) {
        m_inhibitor->release(*m_cookie);
        m_cookie.reset();
    }
}

void WakelockService::resetForTest(std::unique_ptr<DisplayInhibitor> inhibitor)
{
    m_cookie.reset();
    m_inhibitor = inhibitor ? std::move(inhibitor) : std::make_unique<ScreenSaverInhibitor>();
}

} // namespace zeph
