#pragma once

#include "json_qt/json_qt.h"
#include "websocket_api/connect_state.h"
#include "websocket_api/websocket_package.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QWebSocket;

namespace websocket_api {

/// Keeps the one WebSocket connection of the signed-in client: connects, logs in, sends a
/// heartbeat while the login is confirmed, reconnects on the watchdog's tick while
/// disconnected, and publishes every decoded frame. It knows nothing of what frames mean.
/// It sends nothing but the login and heartbeat frames: no WebSocket pings.
class WebsocketWorker final : public QObject {
    Q_OBJECT

public:
    /// Product durations; each is passed through `timing::scaled` when used.
    struct Durations {
        std::chrono::milliseconds watchdogPeriod{5000};
        /// From the start of a connect until the server's `res` frame.
        std::chrono::milliseconds loginConfirmationTimeout{15000};
        /// How long a closing channel may take before its connection is cut.
        std::chrono::milliseconds closeGrace{2000};
    };

    explicit WebsocketWorker(QObject *parent = nullptr);
    ~WebsocketWorker() override;

    void setDurations(const Durations &durations) { m_durations = durations; }
    [[nodiscard]] const Durations &durations() const { return m_durations; }

    void setUrl(const QUrl &url) { m_url = url; }
    [[nodiscard]] QUrl url() const { return m_url; }

    /// Stores the credentials, starts a connect (not awaited) and (re)starts the watchdog.
    void login(const QString &deviceId, const QString &deviceName, const QString &signature, const QString &person);
    /// Forgets person and signature, stops the watchdog and time-outs, abandons a connect in
    /// flight and closes the channel with 1001. The channel's end sets `disconnected`.
    void logout();
    /// Pauses heartbeats and reconnects while the network is down; the channel stays open.
    void suspend();
    /// After `suspend`: `disconnected`, so the next watchdog tick reconnects. Otherwise nothing.
    void resume();
    /// Sends the login frame with the stored credentials.
    void sendLogin();

    [[nodiscard]] ConnectState state() const { return m_state; }
    /// The single way the state changes: stores, publishes on `connectState` and logs.
    void setState(ConnectState state);

    [[nodiscard]] QString person() const { return m_person; }
    [[nodiscard]] QString deviceId() const { return m_deviceId; }
    [[nodiscard]] QString deviceName() const { return m_deviceName; }
    [[nodiscard]] bool isWatchdogRunning() const { return m_watchdog.isActive(); }

Q_SIGNALS:
    /// Received packages whose type is a passthrough kind.
    void passthrough(const websocket_api::WebsocketPackage &package);
    /// Every received package.
    void all(const websocket_api::WebsocketPackage &package);
    void connectState(websocket_api::ConnectState state);

private:
    void startConnect();
    void connectNow();
    void onOpened(QWebSocket *socket);
    void onChannelDone(QWebSocket *socket);
    void onMessage(QWebSocket *socket, const QByteArray &message);
    void onLoginSuccess(const WebsocketPackage &package, bool &publish);
    void watchdog();
    void sendHeartbeat();
    void send(PackageType type, const json_qt::Json &body);
    void closeChannel(QWebSocket *socket, const QString &why);
    void retire(QWebSocket *socket);
    void log(const QString &message) const;

    Durations m_durations;
    ConnectState m_state = ConnectState::pending;
    QUrl m_url;
    QString m_person;
    QString m_signature;
    QString m_deviceId;
    QString m_deviceName;
    QPointer<QWebSocket> m_channel; ///< the current channel, kept after it ends until replaced
    QPointer<QWebSocket> m_pending; ///< the connect in flight
    QTimer m_watchdog;
    QTimer m_loginConfirmation;
};

} // namespace websocket_api
