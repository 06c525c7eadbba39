#include "fake_service/fake_service.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace fake_service {

namespace {

QString methodName(QHttpServerRequest::Method method)
{
    const QMetaEnum meta = QMetaEnum::fromType<QHttpServerRequest::Method>();
    return QString::fromLatin1(meta.valueToKey(static_cast<int>(method))).toUpper();
}

QStringList segmentsOf(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

Json RecordedRequest::json() const
{
    return json_qt::parse(body).value_or(Json());
}

Json RecordedRequest::toJson() const
{
    Json headerList = Json::array();
    for (const auto &[key, value] : headers) {
        headerList.push_back(Json::array({key.toStdString(), value.toStdString()}));
    }
    Json queryItems = Json::array();
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        queryItems.push_back(Json::array({key.toStdString(), value.toStdString()}));
    }
    return Json{{"method", method.toStdString()},
                {"path", path.toStdString()},
                {"query", queryItems},
                {"headers", headerList},
                {"body", body.toStdString()}};
}

Reply Reply::json(const Json &value, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = json_qt::dumpBytes(value);
    return reply;
}

Reply Reply::text(const QByteArray &body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = "text/plain; charset=utf-8";
    return reply;
}

Reply Reply::withStatus(int status)
{
    return text(QByteArray(), status);
}

FakeSocket::FakeSocket(QWebSocket *socket, int id)
    : m_socket(socket)
    , m_id(id)
{
}

bool FakeSocket::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void FakeSocket::sendBinary(const QByteArray &message)
{
    if (isConnected()) {
        m_socket->sendBinaryMessage(message);
    }
}

void FakeSocket::sendText(const QString &message)
{
    if (isConnected()) {
        m_socket->sendTextMessage(message);
    }
}

void FakeSocket::close(int code, const QString &reason)
{
    if (m_socket) {
        m_socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), reason);
    }
}

void FakeSocket::abort()
{
    if (m_socket) {
        m_socket->abort();
    }
}

class FakeService::HttpServer final : public QAbstractHttpServer {
public:
    explicit HttpServer(FakeService &owner)
        : m_owner(owner)
    {
    }

    /// Connections that carried a request and are still open.
    [[nodiscard]] int openConnections() const
    {
        return int(std::count_if(m_seen.begin(), m_seen.end(), [](const QPointer<QTcpSocket> &socket) {
            return socket && socket->state() == QAbstractSocket::ConnectedState;
        }));
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // Watched without connections: a socket may outlive this server's members at shutdown.
        m_seen.erase(std::remove_if(m_seen.begin(), m_seen.end(), [](const QPointer<QTcpSocket> &seen) { return !seen; }),
                     m_seen.end());
        if (std::find(m_seen.begin(), m_seen.end(), socket) == m_seen.end()) {
            m_seen.emplace_back(socket);
        }
        RecordedRequest recorded;
        recorded.method = methodName(request.method());
        recorded.path = request.url().path();
        recorded.query = request.query();
        recorded.headers = request.headers();
        recorded.body = request.body();
        const Reply reply = m_owner.dispatch(recorded);

        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QPointer<QTcpSocket> guard(socket);
        if (reply.drop) {
            QTimer::singleShot(0, socket, [guard] {
                if (guard) {
                    guard->abort();
                }
            });
            m_parked.push_back(std::move(responder));
            return true;
        }
        if (reply.hang) {
            m_parked.push_back(std::move(responder));
            return true;
        }
        // The answer keeps what it writes but not the hold: a holder that keeps the answer
        // (as tests do) would otherwise keep itself alive through it.
        Reply answer = reply;
        answer.hold = nullptr;
        auto respond = [responder, guard, reply = std::move(answer)] {
            if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
                return;
            }
            responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
            responder->writeHeader("Content-Type", reply.contentType);
            responder->writeHeader("Content-Length", QByteArray::number(reply.body.size()));
            for (const auto &[name, value] : reply.headers) {
                responder->writeHeader(name, value);
            }
            responder->writeBody(reply.body);
        };
        if (reply.hold) {
            reply.hold(respond);
        } else if (reply.delayMs > 0) {
            QTimer::singleShot(reply.delayMs, &m_owner, respond);
        } else {
            respond();
        }
        return true;
    }

    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    FakeService &m_owner;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_parked; // hung requests stay open
    std::vector<QPointer<QTcpSocket>> m_seen;
};

FakeService::FakeService(QObject *parent)
    : QObject(parent)
    , m_http(std::make_unique<HttpServer>(*this))
    , m_webSockets(std::make_unique<QWebSocketServer>(QStringLiteral("fake_service"), QWebSocketServer::NonSecureMode))
{
    connect(m_webSockets.get(), &QWebSocketServer::newConnection, this, &FakeService::acceptSocket);
    // Lets a test in another process read what this one received.
    route(QStringLiteral("GET"), QStringLiteral("/__fake/requests"), [this](const RecordedRequest &) {
        Json list = Json::array();
        for (const RecordedRequest &request : m_requests) {
            if (request.path != QStringLiteral("/__fake/requests")) {
                list.push_back(request.toJson());
            }
        }
        return Reply::json(list);
    });
    // What a long run watches for leaks: the client connections still open (the asker's own
    // HTTP connection among them).
    route(QStringLiteral("GET"), QStringLiteral("/__fake/sockets"), [this](const RecordedRequest &) {
        int webSockets = 0;
        for (const auto &socket : m_sockets) {
            webSockets += socket->isConnected() ? 1 : 0;
        }
        return Reply::json(Json{{"webSocket", webSockets}, {"http", m_http->openConnections()}});
    });
    route(QStringLiteral("*"), QStringLiteral("/__fake/echo"), [](const RecordedRequest &request) {
        return Reply::json(request.toJson());
    });
}

FakeService::~FakeService()
{
    for (auto &socket : m_sockets) {
        if (QWebSocket *raw = socket->socket()) {
            raw->disconnect(this);
            raw->abort();
            delete raw;
        }
    }
    m_webSockets->close();
}

bool FakeService::listen(quint16 httpPort, quint16 webSocketPort)
{
    m_httpPort = m_http->listen(QHostAddress::LocalHost, httpPort);
    if (m_httpPort == 0) {
        return false;
    }
    return m_webSockets->listen(QHostAddress::LocalHost, webSocketPort);
}

quint16 FakeService::webSocketPort() const
{
    return m_webSockets->serverPort();
}

QUrl FakeService::httpUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_httpPort));
}

QUrl FakeService::webSocketUrl() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(webSocketPort()));
}

void FakeService::route(const QString &method, const QString &path, RouteHandler handler)
{
    removeRoute(method, path);
    m_routes.push_back(Route{method.toUpper(), segmentsOf(path), std::move(handler)});
}

void FakeService::removeRoute(const QString &method, const QString &path)
{
    const QString upper = method.toUpper();
    const QStringList segments = segmentsOf(path);
    std::erase_if(m_routes, [&](const Route &route) { return route.method == upper && route.segments == segments; });
}

std::optional<RecordedRequest> FakeService::lastRequest(const QString &path) const
{
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->path == path) {
            return *it;
        }
    }
    return std::nullopt;
}

Reply FakeService::dispatch(RecordedRequest &request)
{
    const QStringList segments = segmentsOf(request.path);
    const Route *match = nullptr;
    int bestLiterals = -1;
    for (const Route &route : m_routes) {
        if ((route.method != request.method && route.method != QStringLiteral("*")) || route.segments.size() != segments.size()) {
            continue;
        }
        int literals = 0;
        bool matches = true;
        for (qsizetype i = 0; i < segments.size() && matches; ++i) {
            const QString &pattern = route.segments[i];
            if (pattern.startsWith(QLatin1Char('{')) && pattern.endsWith(QLatin1Char('}'))) {
                continue;
            }
            matches = pattern == segments[i];
            ++literals;
        }
        // The most literal route wins, so "/area/list" beats "/area/{id}".
        if (matches && literals > bestLiterals) {
            match = &route;
            bestLiterals = literals;
        }
    }
    if (match != nullptr) {
        for (qsizetype i = 0; i < segments.size(); ++i) {
            const QString &pattern = match->segments[i];
            if (pattern.startsWith(QLatin1Char('{')) && pattern.endsWith(QLatin1Char('}'))) {
                request.pathArguments.insert(pattern.mid(1, pattern.size() - 2), segments[i]);
            }
        }
    }
    m_requests.append(request);
    Q_EMIT requestReceived(request.path);
    if (match == nullptr) {
        return Reply::text("no route", 404);
    }
    if (m_gate) {
        if (auto answer = m_gate(request)) {
            return *answer;
        }
    }
    // Copy: a handler may re-register routes while it runs.
    const RouteHandler handler = match->handler;
    return handler(request);
}

void FakeService::acceptSocket()
{
    while (QWebSocket *raw = m_webSockets->nextPendingConnection()) {
        const int id = m_nextSocketId++;
        m_sockets.push_back(std::make_unique<FakeSocket>(raw, id));
        FakeSocket *socket = m_sockets.back().get();
        auto received = [this, socket, id](const QByteArray &data, bool binary) {
            m_socketMessages.append(SocketMessage{id, data, binary});
            if (m_socketMessageHandler) {
                m_socketMessageHandler(*socket, m_socketMessages.back());
            }
            Q_EMIT socketMessageReceived(id);
        };
        connect(raw, &QWebSocket::binaryMessageReceived, this, [received](const QByteArray &data) { received(data, true); });
        connect(raw, &QWebSocket::textMessageReceived, this, [received](const QString &text) { received(text.toUtf8(), false); });
        connect(raw, &QWebSocket::disconnected, this, [this, raw, id] {
            std::erase_if(m_sockets, [raw](const std::unique_ptr<FakeSocket> &s) { return s->socket() == raw; });
            raw->deleteLater();
            Q_EMIT socketDisconnected(id);
        });
        if (m_socketConnectedHandler) {
            m_socketConnectedHandler(*socket);
        }
        Q_EMIT socketConnected(id);
    }
}

QList<FakeSocket *> FakeService::sockets() const
{
    QList<FakeSocket *> list;
    for (const auto &socket : m_sockets) {
        list.append(socket.get());
    }
    return list;
}

void FakeService::broadcastBinary(const QByteArray &message)
{
    for (const auto &socket : m_sockets) {
        socket->sendBinary(message);
    }
}

void FakeService::dropSockets()
{
    for (FakeSocket *socket : sockets()) {
        socket->abort();
    }
}

} // namespace fake_service
