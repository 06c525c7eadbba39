#include "etc/network/network_service.h"

#include "etc/network/network_detecter.h"
#include "logging/logger.h"

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {
const logging::Logger kNetworkLog(QStringLiteral("service.network"));
} // namespace

NetworkService &NetworkService::instance()
{
    static NetworkService *service = [] {
        qRegisterMetaType<NetworkResult>();
        return new NetworkService();
    }();
    return *service;
}

ConnectivityMonitor &NetworkService::monitor()
{
    if (m_monitor == nullptr) {
        m_ownMonitor = std::make_unique<QtConnectivityMonitor>();
        m_monitor = m_ownMonitor.get();
    }
    return *m_monitor;
}

void NetworkService::init()
{
    if (m_subscription) {
        return;
    }
    m_subscription = connect(&monitor(), &ConnectivityMonitor::kindChanged, this,
                             [this](const QString &kind) { onNetworkChange(kind); });
}

QCoro::Task<> NetworkService::onNetworkChange(QString kind)
{
    bool lost = false;
    if (kind == QLatin1String("none")) {
        lost = co_await isNetworkLost();
    }
    Q_EMIT status(NetworkResult{lost});
}

QCoro::Task<bool> NetworkService::isNetworkLost()
{
    if (!m_checking) {
        runCheck();
    }
    if (!m_checking) {
        // The check finished without suspending; its verdict is the last one sent.
        co_return m_lastLost;
    }
    co_return co_await qCoro(this, &NetworkService::checkFinished);
}

QCoro::Task<> NetworkService::runCheck()
{
    m_checking = true;
    const QString kind = monitor().currentKind();
    kNetworkLog.warning(QStringLiteral("checkInternet ") + kind);
    bool lost = false;
    if (kind == QLatin1String("none")) {
        const bool publicSite = co_await NetworkDetecter::ping(NetworkDetecter::publicSite(), 1);
        const bool api = co_await NetworkDetecter::ping(NetworkDetecter::apiBaseUrl(), 1);
        lost = !publicSite && !api;
    }
    m_checking = false;
    m_lastLost = lost;
    Q_EMIT checkFinished(lost);
}

void NetworkService::resetForTest(ConnectivityMonitor *monitor)
{
    disconnect(m_subscription);
    m_subscription = {};
    m_ownMonitor.reset();
    m_monitor = monitor;
    m_checking = false;
    m_lastLost = false;
}

} // namespace zeph
