#include "etc/network/connectivity_monitor.h"

#include "logging/logger.h"

#include <QNetworkInformation>

namespace zeph {

QtConnectivityMonitor::QtConnectivityMonitor(QObject *parent)
    : ConnectivityMonitor(parent)
{
    if (!QNetworkInformation::loadDefaultBackend() || QNetworkInformation::instance() == nullptr) {
        logging::Logger(QStringLiteral("platform.network")).warning(QStringLiteral("no connectivity backend"));
        return;
    }
    auto *info = QNetworkInformation::instance();
    connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { Q_EMIT kindChanged(currentKind()); });
    connect(info, &QNetworkInformation::transportMediumChanged, this, [this] { Q_EMIT kindChanged(currentKind()); });
}

QString QtConnectivityMonitor::currentKind() const
{
    const auto *info = QNetworkInformation::instance();
    if (info == nullptr) {
        return QStringLiteral("other");
    }
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return QStringLiteral("none");
    }
    switch (info->transportMedium()) {
    case QNetworkInformation::TransportMedium::WiFi: return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Ethernet: return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::Cellular: return QStringLiteral("mobile");
    case QNetworkInformation::TransportMedium::Bluetooth: return QStringLiteral("bluetooth");
    default: return QStringLiteral("other");
    }
}

} // namespace zeph
