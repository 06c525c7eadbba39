#pragma once

#include "etc/network/connectivity_monitor.h"
#include "etc/network/network_records.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>

namespace zeph {

/// Follows the platform's connectivity and publishes whether the network is lost, checking a
/// "none" report by pinging.
class NetworkService final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static NetworkService &instance();

    /// Subscribes to connectivity changes; a second call adds nothing.
    void init();
    /// Concurrent callers share one check.
    [[nodiscard]] QCoro::Task<bool> isNetworkLost();

    /// Test-only: a fresh service over this monitor (not subscribed until `init`).
    void resetForTest(ConnectivityMonitor *monitor);

Q_SIGNALS:
    /// Every verdict, without replay.
    void status(const zeph::NetworkResult &result);
    void checkFinished(bool lost);

private:
    NetworkService() = default;
    QCoro::Task<> onNetworkChange(QString kind);
    QCoro::Task<> runCheck();
    ConnectivityMonitor &monitor();

    ConnectivityMonitor *m_monitor = nullptr;
    std::unique_ptr<ConnectivityMonitor> m_ownMonitor;
    QMetaObject::Connection m_subscription;
    bool m_checking = false;
    bool m_lastLost = false;
};

} // namespace zeph
