#pragma once

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <optional>
#include <vector>


class QWebSocketServer;

namespace fake_service {

using Json = json_qt::Json;
using HeaderList = QList<QPair<QByteArray, QByteArray>>;

/// What a request carried, as received.
struct RecordedRequest {
    QString method; ///< "GET", "POST", ...
    QString path;
    QUrlQuery query;
    HeaderList headers; ///< names and values in the order they were sent
    QByteArray body;
    QHash<QString, QString> pathArguments; ///< the "{name}" segments of the matching route

    /// The value of the first header with that name (case-insensitive), empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    /// The body parsed as JSON; a JSON null when it is not JSON.
    [[nodiscard]] Json json() const;
    [[nodiscard]] Json toJson() const;
};

/// The answer of a route.
struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    HeaderList headers;
    int delayMs = 0;    ///< answer later
    bool hang = false;  ///< never answer (for time-out tests)
    bool drop = false;  ///< close the connection without answering
    /// Answers when the test calls the function handed to it (for races between requests).
    std::function<void(std::function<void()> answer)> hold;

    [[nodiscard]] static Reply json(const Json &value, int status = 200);
    [[nodiscard]] static Reply text(const QByteArray &body, int status = 200);
    [[nodiscard]] static Reply withStatus(int status);
};

using RouteHandler = std::function<Reply(const RecordedRequest &)>;
/// Looks at every routed request first; an answer given here replaces the route's.
using RequestGate = std::function<std::optional<Reply>(const RecordedRequest &)>;

/// One connected WebSocket client of the fake service.
class FakeSocket {
public:
    explicit FakeSocket(QWebSocket *socket, int id);
    [[nodiscard]] int id() const { return m_id; }
    [[nodiscard]] bool isConnected() const;
    void sendBinary(const QByteArray &message);
    void sendText(const QString &message);
    /// A clean close with a close frame.
    void close(int code = 1000, const QString &reason = {});
    /// Drops the TCP connection without a close frame.
    void abort();
    [[nodiscard]] QWebSocket *socket() const { return m_socket; }

private:
    QPointer<QWebSocket> m_socket;
    int m_id;
};

struct SocketMessage {
    int socketId = 0;
    QByteArray data;
    bool binary = false;
};

/// A stand-in for the service on loopback: REST routes over HTTP and a WebSocket endpoint on
/// ephemeral ports, with in-memory data. Tests register routes and WebSocket behaviours and
/// assert on what was received.
class FakeService : public QObject {
    Q_OBJECT

public:
    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    /// Listens on 127.0.0.1; 0 picks a free port. False when a port cannot be bound.
    bool listen(quint16 httpPort = 0, quint16 webSocketPort = 0);
    [[nodiscard]] quint16 httpPort() const { return m_httpPort; }
    [[nodiscard]] quint16 webSocketPort() const;
    [[nodiscard]] QUrl httpUrl() const;
    [[nodiscard]] QUrl webSocketUrl() const;

    /// Registers (or replaces) the handler of `method` and `path`. A path segment written
    /// "{name}" matches any one segment and is passed in `pathArguments`. "*" as the method
    /// matches any method. Unrouted requests get 404.
    void route(const QString &method, const QString &path, RouteHandler handler);
    void removeRoute(const QString &method, const QString &path);
    /// One gate before every route (an empty function removes it).
    void setGate(RequestGate gate) { m_gate = std::move(gate); }

    /// Every request received, in arrival order.
    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }
    /// The last request for `path` (any method), if any.
    [[nodiscard]] std::optional<RecordedRequest> lastRequest(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    /// In-memory data the routes read and change: a JSON object owned by the service.
    [[nodiscard]] Json &data() { return m_data; }

    // WebSocket endpoint.
    using SocketMessageHandler = std::function<void(FakeSocket &socket, const SocketMessage &message)>;
    using SocketConnectedHandler = std::function<void(FakeSocket &socket)>;
    void onSocketMessage(SocketMessageHandler handler) { m_socketMessageHandler = std::move(handler); }
    void onSocketConnected(SocketConnectedHandler handler) { m_socketConnectedHandler = std::move(handler); }
    [[nodiscard]] QList<FakeSocket *> sockets() const;
    [[nodiscard]] const QList<SocketMessage> &socketMessages() const { return m_socketMessages; }
    void clearSocketMessages() { m_socketMessages.clear(); }
    void broadcastBinary(const QByteArray &message);
    /// Drops every client connection without a close frame.
    void dropSockets();

Q_SIGNALS:
    void requestReceived(const QString &path);
    void socketConnected(int socketId);
    void socketDisconnected(int socketId);
    void socketMessageReceived(int socketId);

private:
    class HttpServer;
    friend class HttpServer;

    struct Route {
        QString method;
        QStringList segments;
        RouteHandler handler;
    };

    Reply dispatch(RecordedRequest &request);
    void acceptSocket();

    std::unique_ptr<HttpServer> m_http;
    std::unique_ptr<QWebSocketServer> m_webSockets;
    quint16 m_httpPort = 0;
    std::vector<Route> m_routes;
    RequestGate m_gate;
    QList<RecordedRequest> m_requests;
    Json m_data = Json::object();
    std::vector<std::unique_ptr<FakeSocket>> m_sockets;
    QList<SocketMessage> m_socketMessages;
    SocketMessageHandler m_socketMessageHandler;
    SocketConnectedHandler m_socketConnectedHandler;
    int m_nextSocketId = 1;
};

} // namespace fake_service
