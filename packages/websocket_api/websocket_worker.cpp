#include "websocket_api/websocket_worker.h"

#include "logging/log_time.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QWebSocket>

namespace websocket_api {

namespace {

// Marks a socket whose end was already handled: Qt may report the end twice (error, then
// state change), and the state must change once.
constexpr char kDoneProperty[] = "wendroChannelDone";

bool isDone(const QWebSocket *socket)
{
    return socket->property(kDoneProperty).toBool();
}

QString nullOr(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("null") : text;
}

// The signature is the session's credential; a log line never carries it.
json_qt::Json withoutSecrets(json_qt::Json body)
{
    if (body.is_object() && body.contains("signature")) {
        body["signature"] = "<redacted>";
    }
    return body;
}

bool isWebSocketUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QStringLiteral("ws") || scheme == QStringLiteral("wss"));
}

} // namespace

WebsocketWorker::WebsocketWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<websocket_api::WebsocketPackage>();
    qRegisterMetaType<websocket_api::ConnectState>();
    connect(&m_watchdog, &QTimer::timeout, this, &WebsocketWorker::watchdog);
    // A login the server has not confirmed within the time-out is closed, and the next tick
    // connects again: otherwise a channel whose login went unanswered would stay open, and the
    // session unusable, until the server itself closed it.
    m_loginConfirmation.setSingleShot(true);
    connect(&m_loginConfirmation, &QTimer::timeout, this, [this] {
        QWebSocket *socket = m_pending ? m_pending.data() : m_channel.data();
        if (socket != nullptr && !isDone(socket)) {
            log(QStringLiteral("login not confirmed in time, closing"));
            closeChannel(socket, QStringLiteral("login not confirmed"));
        }
    });
}

WebsocketWorker::~WebsocketWorker()
{
    // Sockets are children: detach them first so their last signals never reach a dying worker.
    const auto sockets = findChildren<QWebSocket *>();
    for (QWebSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
    }
}

void WebsocketWorker::setState(ConnectState state)
{
    m_state = state;
    Q_EMIT connectState(state);
    log(QStringLiteral("update state ") + toString(state));
}

void WebsocketWorker::login(const QString &deviceId, const QString &deviceName, const QString &signature,
                            const QString &person)
{
    log(QStringLiteral("login"));
    m_person = person;
    m_signature = signature;
    m_deviceId = deviceId;
    m_deviceName = deviceName;
    startConnect();
    // A second login replaces the running watchdog rather than adding another.
    m_watchdog.start(timing::scaled(m_durations.watchdogPeriod));
}

void WebsocketWorker::logout()
{
    m_person.clear();
    m_signature.clear();
    m_watchdog.stop();
    m_loginConfirmation.stop();
    if (m_pending) {
        // A connect that finished after logout would log in with empty credentials.
        closeChannel(m_pending, QStringLiteral("logout"));
    }
    closeChannel(m_channel, QString());
}

void WebsocketWorker::suspend()
{
    setState(ConnectState::suspend);
}

void WebsocketWorker::resume()
{
    if (m_state == ConnectState::suspend) {
        setState(ConnectState::disconnected);
    }
}

void WebsocketWorker::startConnect()
{
    if (m_pending) {
        return;
    }
    connectNow();
}

void WebsocketWorker::connectNow()
{
    setState(ConnectState::connecting);
    log(QStringLiteral("connect start ") + m_url.toString());
    if (m_channel) {
        QWebSocket *old = m_channel;
        const bool open = !isDone(old) && old->state() != QAbstractSocket::UnconnectedState;
        log(QStringLiteral("close  ") + (open ? QStringLiteral("null null")
                                              : QString::number(old->closeCode()) + QLatin1Char(' ') +
                                                    nullOr(old->closeReason())));
        m_channel = nullptr;
        retire(old);
    }

    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_pending = socket;
    connect(socket, &QWebSocket::connected, this, [this, socket] { onOpened(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onChannelDone(socket); });
    connect(socket, &QWebSocket::stateChanged, this, [this, socket](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState) {
            onChannelDone(socket);
        }
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError) {
                log(QStringLiteral("websocket error ") + socket->errorString());
                if (socket->state() == QAbstractSocket::UnconnectedState) {
                    onChannelDone(socket);
                }
            });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &message) { onMessage(socket, message); });
    // Text messages are not frames of this channel and are left unread.

    m_loginConfirmation.start(timing::scaled(m_durations.loginConfirmationTimeout));
    if (!isWebSocketUrl(m_url)) {
        log(QStringLiteral("websocket error invalid url"));
        onChannelDone(socket);
        return;
    }
    socket->open(m_url);
}

void WebsocketWorker::onOpened(QWebSocket *socket)
{
    if (socket != m_pending) {
        return;
    }
    m_pending = nullptr;
    m_channel = socket;
    log(QStringLiteral("connect ready ") + m_url.toString());
    setState(ConnectState::connected);
    sendLogin();
}

void WebsocketWorker::onChannelDone(QWebSocket *socket)
{
    if (isDone(socket)) {
        return;
    }
    socket->setProperty(kDoneProperty, true);
    if (socket == m_pending) {
        m_pending = nullptr;
        m_loginConfirmation.stop();
        setState(ConnectState::disconnected);
        socket->deleteLater();
        return;
    }
    if (socket == m_channel) {
        m_loginConfirmation.stop();
        setState(ConnectState::disconnected);
        log(QStringLiteral("websocket done"));
        return;
    }
    socket->deleteLater();
}

void WebsocketWorker::onMessage(QWebSocket *socket, const QByteArray &message)
{
    if (socket != m_channel) {
        return;
    }
    const std::optional<WebsocketPackage> package = WebsocketPackage::fromRemoteBinary(message);
    if (!package) {
        log(QStringLiteral("dropped a malformed frame of %1 bytes").arg(message.size()));
        return;
    }
    bool publish = true;
    if (package->type == PackageType::res) {
        onLoginSuccess(*package, publish);
    }
    if (!publish) {
        return;
    }
    if (isPassthrough(package->type)) {
        Q_EMIT passthrough(*package);
    }
    Q_EMIT all(*package);
}

void WebsocketWorker::onLoginSuccess(const WebsocketPackage &package, bool &publish)
{
    log(QStringLiteral("login success"));
    m_loginConfirmation.stop();
    setState(ConnectState::loginSuccess);
    // The server id is not kept; a confirmation without one is still a confirmation, but the
    // frame itself is not passed on.
    const std::optional<json_qt::Json> body = json_qt::parse(package.data);
    const bool hasServerId = body && body->is_object() && body->contains("serverId") && (*body)["serverId"].is_string();
    publish = hasServerId;
}

void WebsocketWorker::watchdog()
{
    log(QStringLiteral("watch dog ") + m_person + QLatin1Char(' ') + toString(m_state));
    if (m_person.isEmpty()) {
        return;
    }
    // The heartbeat is the only sign of life the client gives; it sends no WebSocket pings.
    if (m_state == ConnectState::loginSuccess) {
        sendHeartbeat();
    } else if (m_state == ConnectState::disconnected) {
        startConnect();
    }
}

void WebsocketWorker::sendHeartbeat()
{
    json_qt::Json body = json_qt::Json::object();
    body["person"] = m_person;
    body["deviceId"] = m_deviceId;
    body["signature"] = m_signature;
    // Sent on a later turn of the event loop.
    QTimer::singleShot(0, this, [this, body = std::move(body)] { send(PackageType::heartbeat, body); });
}

void WebsocketWorker::sendLogin()
{
    json_qt::Json body = json_qt::Json::object();
    body["person"] = m_person;
    body["deviceId"] = m_deviceId;
    body["signature"] = m_signature;
    body["deviceName"] = m_deviceName;
    send(PackageType::login, body);
}

void WebsocketWorker::send(PackageType type, const json_qt::Json &body)
{
    if (!m_channel) {
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    log(QStringLiteral("send QWebSocket(") + m_channel->requestUrl().toString() + QStringLiteral(") ") +
        toString(type) + QLatin1Char(' ') + json_qt::dump(frameObject(type, withoutSecrets(body), now)));
    m_channel->sendBinaryMessage(encodeFrame(type, body, now));
}

void WebsocketWorker::closeChannel(QWebSocket *socket, const QString &why)
{
    if (socket == nullptr || isDone(socket)) {
        return;
    }
    if (socket == m_pending || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        onChannelDone(socket);
        return;
    }
    socket->close(QWebSocketProtocol::CloseCodeGoingAway, why);
    // A dead peer may never let the close finish.
    QPointer<QWebSocket> guarded = socket;
    QTimer::singleShot(timing::scaled(m_durations.closeGrace), socket, [guarded] {
        if (guarded) {
            guarded->abort();
        }
    });
}

void WebsocketWorker::retire(QWebSocket *socket)
{
    // Detached at once, so the replaced channel's end cannot report `disconnected` while the
    // new connect is under way.
    socket->disconnect(this);
    if (isDone(socket) || socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    socket->setProperty(kDoneProperty, true);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    QTimer::singleShot(timing::scaled(m_durations.closeGrace), socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void WebsocketWorker::log(const QString &message) const
{
    logging::Logger(QStringLiteral("service.websocket"))
        .info(logging::timeText(QDateTime::currentDateTime()) + QStringLiteral(": ") + message);
}

} // namespace websocket_api
