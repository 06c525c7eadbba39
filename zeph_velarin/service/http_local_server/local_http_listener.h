#pragma once

#include "service/http_local_server/http_request_reader.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QTcpServer;

namespace zeph {

/// What is written back for one request; `Content-Length` and `Connection: close` are added.
struct LocalHttpResponse {
    int status = 200;
    /// Empty: no Content-Type header.
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

class LocalHttpConnection;

/// Answers one request. Copies refer to the same connection; only the first answer is written,
/// and answering a connection that is gone does nothing.
class LocalHttpResponder {
public:
    explicit LocalHttpResponder(LocalHttpConnection *connection);
    void send(const LocalHttpResponse &response) const;
    /// False once the connection was answered or closed.
    [[nodiscard]] bool isOpen() const;

private:
    QPointer<LocalHttpConnection> m_connection;
};

/// A plain HTTP/1.1 listener for a few local clients: one request per connection, every
/// request answered and closed. It refuses what it cannot take without asking the handler:
/// a malformed request (400), a head or body over the limits (431, 413) before the body is
/// read, a request not complete in time (408) and connections beyond the limit (503).
class LocalHttpListener final : public QObject {
    Q_OBJECT

public:
    struct Limits {
        int maxConnections = 16;
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(5);
        /// How long an answered connection is drained before it is cut.
        std::chrono::milliseconds lingerTime = std::chrono::seconds(2);
        HttpRequestReader::Limits reader;
    };
    using Handler = std::function<void(HttpRequest request, LocalHttpResponder responder)>;

    /// Durations in `limits` are used as given; callers pass them through `timing`.
    explicit LocalHttpListener(Handler handler, Limits limits, QObject *parent = nullptr);
    ~LocalHttpListener() override;

    /// Listens on the address and port; false with `errorString()` when it cannot.
    bool listen(const QHostAddress &address, quint16 port);
    [[nodiscard]] QString errorString() const;
    [[nodiscard]] bool isListening() const;
    [[nodiscard]] quint16 serverPort() const;
    /// Stops taking connections; requests already taken are still answered.
    void close();
    /// Connections whose request is being read or handled.
    [[nodiscard]] int openConnections() const;

    /// The bytes written for a response (status line, headers, body).
    [[nodiscard]] static QByteArray serialize(const LocalHttpResponse &response);

private:
    friend class LocalHttpConnection;
    void acceptPending();
    void dispatch(LocalHttpConnection *connection, HttpRequest request);

    Handler m_handler;
    Limits m_limits;
    QTcpServer *m_server = nullptr;
    int m_open = 0;
};

} // namespace zeph
