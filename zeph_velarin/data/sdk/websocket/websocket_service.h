#pragma once

#include "etc/network/network_records.h"
#include "websocket_api/connect_state.h"
#include "websocket_api/websocket_package.h"
#include "websocket_api/websocket_worker.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace zeph {

/// The process-wide front of the event channel: owns the one worker, gives it the URL and the
/// signed-in user's credentials, pauses it while the network is lost, says when the socket is
/// usable and announces reconnections so that listeners can catch up. Idle unless the switch
/// ZEPH_DEV_ENABLED_WEBSOCKET is on.
class WebsocketService final : public QObject {
    Q_OBJECT

public:
    /// Subscribes `onResult` (called with the "network lost" verdict of each connectivity
    /// result) for as long as `context` lives; gives the connection.
    using NetworkSource =
        std::function<QMetaObject::Connection(QObject *context, std::function<void(bool lost)> onResult)>;

    /// The process-wide service, created on first use.
    [[nodiscard]] static WebsocketService &instance();

    /// A service of its own (tests); the product uses `instance`.
    explicit WebsocketService(QObject *parent = nullptr);
    ~WebsocketService() override;

    /// Gives the worker the channel's URL.
    void init();
    /// Starts the session: the worker logs in, connectivity drives suspend/resume, and every
    /// connect state is published on `network`. Does nothing while the switch is off.
    void login(const QString &deviceId, const QString &deviceName, const QString &signature, const QString &person);
    /// Ends the session: the worker logs out, the subscriptions end and a pending reconnect
    /// announcement is cancelled.
    void logout();
    void suspend() { m_worker.suspend(); }
    void resume() { m_worker.resume(); }
    /// Announces the current login-success count on `reconnect` 3 s from now; a later call
    /// before then replaces the pending announcement.
    void triggerReconnect();

    [[nodiscard]] websocket_api::WebsocketWorker &worker() { return m_worker; }
    [[nodiscard]] int loginSuccessCount() const { return m_loginSuccessCount; }

    // Where the switch, the URL and connectivity come from; the defaults are the switch table,
    // the URL table and `NetworkService::status`.
    void setEnabledSource(std::function<bool()> enabled) { m_enabled = std::move(enabled); }
    void setUrlSource(std::function<QString()> url) { m_url = std::move(url); }
    void setNetworkSource(NetworkSource source) { m_networkSource = std::move(source); }

Q_SIGNALS:
    /// Whether the socket is usable: true only in `loginSuccess`, one event per state change.
    void network(const zeph::NetworkChangedEvent &event);
    /// The login-success count, 3 s after each repeated login success (coalesced).
    void reconnect(int count);
    /// The worker's streams, as they are.
    void all(const websocket_api::WebsocketPackage &package);
    void passthrough(const websocket_api::WebsocketPackage &package);

private:
    void onConnectState(websocket_api::ConnectState state);
    void cancelSubscriptions();
    void log(const QString &message) const;

    websocket_api::WebsocketWorker m_worker;
    std::vector<QMetaObject::Connection> m_subscriptions;
    int m_loginSuccessCount = 0;
    QTimer m_reconnectTimer;
    std::function<bool()> m_enabled;
    std::function<QString()> m_url;
    NetworkSource m_networkSource;
};

} // namespace zeph
