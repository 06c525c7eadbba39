#include "electron_webview_runner/websocket_ipc.h"

#include "logging/logger.h"
#include "timing/durations.h"
#include "timing/signal_within.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTimer>
#include <QWebSocket>

#include <qcoro/qcorotimer.h>

namespace webview_runner {

namespace {

using namespace std::chrono_literals;

logging::Logger log()
{
    return logging::Logger(QStringLiteral("webview.websocket"));
}

} // namespace

WebsocketIPC::WebsocketIPC(QString token, QObject *parent)
    : RunnerChannel(std::move(token), parent)
{
    QObject::connect(this, &RunnerChannel::authenticatedChanged, this, &WebsocketIPC::attemptSettled);
}

WebsocketIPC::~WebsocketIPC()
{
    close();
}

void WebsocketIPC::open(const QUrl &url)
{
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    socket->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this](const QString &text) { handleIncoming(text.toUtf8()); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this,
                     [this](const QByteArray &bytes) { handleIncoming(bytes); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, url, socket](QAbstractSocket::SocketError) {
        log().warning(QStringLiteral("connect ") + url.toString() + QStringLiteral(" timeout ") + socket->errorString());
        if (!authenticated()) {
            emit attemptSettled(false);
        }
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this] {
        if (!authenticated()) {
            emit attemptSettled(false);
        }
    });
    socket->open(url);
}

QCoro::Task<std::unique_ptr<WebsocketIPC>> WebsocketIPC::connect(int port, QString token,
                                                                 std::chrono::milliseconds deadline)
{
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(port));
    QDeadlineTimer until(deadline);
    while (!until.hasExpired()) {
        co_await QCoro::sleepFor(timing::scaled(200ms));
        auto ipc = std::make_unique<WebsocketIPC>(token);
        QPointer<WebsocketIPC> attempt = ipc.get();
        // Opened from the event loop, so that even an at-once failure reaches the wait below.
        QMetaObject::invokeMethod(ipc.get(), [attempt, url] { if (attempt) { attempt->open(url); } }, Qt::QueuedConnection);
        const auto left = std::max<std::chrono::milliseconds>(
            1ms, std::chrono::duration_cast<std::chrono::milliseconds>(until.remainingTimeAsDuration()));
        timing::SignalWithin settled(attempt.data(), &WebsocketIPC::attemptSettled, left);
        const bool came = co_await settled;
        if (!attempt) {
            // Deleted by someone else while it was tried: not ours to delete again.
            static_cast<void>(ipc.release());
            continue;
        }
        // The outcome is read from the channel itself: it may have changed since the signal.
        if (came && attempt->authenticated()) {
            co_return ipc;
        }
        if (!came) {
            log().warning(QStringLiteral("connect ") + url.toString() + QStringLiteral(" timeout no answer"));
        }
        ipc->close();
    }
    co_return std::unique_ptr<WebsocketIPC>{};
}

void WebsocketIPC::close()
{
    if (m_socket) {
        QWebSocket *socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        // Let a last message (CLOSE) leave before the socket goes.
        if (socket->state() == QAbstractSocket::ConnectedState) {
            socket->flush();
            socket->close();
        } else {
            socket->abort();
        }
        socket->deleteLater();
    }
}

bool WebsocketIPC::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void WebsocketIPC::writeText(const QString &text)
{
    if (m_socket) {
        m_socket->sendTextMessage(text);
    }
}

} // namespace webview_runner
