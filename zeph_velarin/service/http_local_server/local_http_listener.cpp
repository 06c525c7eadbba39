#include "service/http_local_server/local_http_listener.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

#include <exception>

namespace zeph {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 400: return QByteArrayLiteral("Bad Request");
    case 403: return QByteArrayLiteral("Forbidden");
    case 404: return QByteArrayLiteral("Not Found");
    case 405: return QByteArrayLiteral("Method Not Allowed");
    case 408: return QByteArrayLiteral("Request Timeout");
    case 413: return QByteArrayLiteral("Content Too Large");
    case 431: return QByteArrayLiteral("Request Header Fields Too Large");
    case 500: return QByteArrayLiteral("Internal Server Error");
    case 501: return QByteArrayLiteral("Not Implemented");
    case 503: return QByteArrayLiteral("Service Unavailable");
    default: return QByteArrayLiteral("Status");
    }
}

LocalHttpResponse plainRefusal(int status)
{
    return LocalHttpResponse{status, QByteArrayLiteral("text/plain; charset=utf-8"), reasonPhrase(status), {}};
}

int refusalStatus(HttpRequestReader::Status status)
{
    switch (status) {
    case HttpRequestReader::Status::headTooLarge: return 431;
    case HttpRequestReader::Status::bodyTooLarge: return 413;
    case HttpRequestReader::Status::unsupported: return 501;
    default: return 400;
    }
}

// Ends our side only, so the answer is not lost to a reset while the peer still sends.
void shutdownWriting(QTcpSocket *socket)
{
    const auto descriptor = socket->socketDescriptor();
    if (descriptor < 0) {
        return;
    }
#ifdef Q_OS_WIN
    ::shutdown(static_cast<SOCKET>(descriptor), SD_SEND);
#else
    ::shutdown(static_cast<int>(descriptor), SHUT_WR);
#endif
}

} // namespace

// One accepted socket from its first byte to its close.
class LocalHttpConnection final : public QObject {
public:
    LocalHttpConnection(QTcpSocket *socket, LocalHttpListener *listener, bool counted)
        : QObject(listener)
        , m_socket(socket)
        , m_listener(listener)
        , m_limits(listener->m_limits)
        , m_reader(listener->m_limits.reader)
        , m_counted(counted)
    {
        m_socket->setParent(this);
        // Qt would otherwise buffer whatever the peer sends while a request is handled.
        m_socket->setReadBufferSize(m_limits.reader.maxHeadSize + m_limits.reader.maxBodySize + 4096);
        m_timeout.setSingleShot(true);
        m_linger.setSingleShot(true);
        connect(m_socket, &QTcpSocket::readyRead, this, &LocalHttpConnection::readAvailable);
        connect(m_socket, &QTcpSocket::disconnected, this, &LocalHttpConnection::end);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &LocalHttpConnection::writeDone);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            if (!m_dispatched) {
                answer(plainRefusal(408));
            }
        });
        connect(&m_linger, &QTimer::timeout, this, [this] {
            m_socket->abort();
            end();
        });
        m_timeout.start(m_limits.requestTimeout);
    }

    ~LocalHttpConnection() override { release(); }

    [[nodiscard]] bool isAnswered() const { return m_answered; }

    void answer(const LocalHttpResponse &response)
    {
        if (m_answered || m_ended) {
            return;
        }
        m_answered = true;
        m_timeout.stop();
        release();
        m_socket->write(LocalHttpListener::serialize(response));
        m_socket->flush();
        writeDone();
    }

    void readAvailable()
    {
        while (m_socket->bytesAvailable() > 0) {
            const QByteArray chunk = m_socket->read(16 * 1024);
            if (m_answered || m_dispatched) {
                continue; // one request per connection: the rest is drained
            }
            const auto status = m_reader.feed(chunk);
            if (status == HttpRequestReader::Status::complete) {
                m_dispatched = true;
                m_timeout.stop();
                if (m_listener) {
                    HttpRequest request = m_reader.request();
                    request.localPort = m_socket->localPort();
                    m_listener->dispatch(this, std::move(request));
                }
            } else if (status != HttpRequestReader::Status::incomplete) {
                answer(plainRefusal(refusalStatus(status)));
            }
        }
    }

private:
    void writeDone()
    {
        if (!m_answered || m_shutDown || m_socket->bytesToWrite() > 0) {
            return;
        }
        m_shutDown = true;
        shutdownWriting(m_socket);
        m_linger.start(m_limits.lingerTime);
    }

    void end()
    {
        if (m_ended) {
            return;
        }
        m_ended = true;
        m_timeout.stop();
        m_linger.stop();
        release();
        deleteLater();
    }

    void release()
    {
        if (m_counted) {
            m_counted = false;
            if (m_listener) {
                --m_listener->m_open;
            }
        }
    }

    QTcpSocket *m_socket;
    QPointer<LocalHttpListener> m_listener;
    LocalHttpListener::Limits m_limits;
    HttpRequestReader m_reader;
    QTimer m_timeout;
    QTimer m_linger;
    bool m_counted;
    bool m_dispatched = false;
    bool m_answered = false;
    bool m_shutDown = false;
    bool m_ended = false;
};

LocalHttpResponder::LocalHttpResponder(LocalHttpConnection *connection)
    : m_connection(connection)
{
}

void LocalHttpResponder::send(const LocalHttpResponse &response) const
{
    if (m_connection) {
        m_connection->answer(response);
    }
}

bool LocalHttpResponder::isOpen() const
{
    return m_connection && !m_connection->isAnswered();
}

LocalHttpListener::LocalHttpListener(Handler handler, Limits limits, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_limits(limits)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LocalHttpListener::acceptPending);
}

LocalHttpListener::~LocalHttpListener() = default;

bool LocalHttpListener::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

QString LocalHttpListener::errorString() const
{
    return m_server->errorString();
}

bool LocalHttpListener::isListening() const
{
    return m_server->isListening();
}

quint16 LocalHttpListener::serverPort() const
{
    return m_server->serverPort();
}

void LocalHttpListener::close()
{
    m_server->close();
}

int LocalHttpListener::openConnections() const
{
    return m_open;
}

void LocalHttpListener::acceptPending()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const bool admitted = m_open < m_limits.maxConnections;
        if (admitted) {
            ++m_open;
        }
        auto *connection = new LocalHttpConnection(socket, this, admitted);
        if (!admitted) {
            connection->answer(plainRefusal(503));
        } else if (socket->bytesAvailable() > 0) {
            connection->readAvailable();
        }
    }
}

void LocalHttpListener::dispatch(LocalHttpConnection *connection, HttpRequest request)
{
    try {
        m_handler(std::move(request), LocalHttpResponder(connection));
    } catch (...) {
        // A handler fault still gets its request answered.
        LocalHttpResponder(connection).send(plainRefusal(500));
    }
}

QByteArray LocalHttpListener::serialize(const LocalHttpResponse &response)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers) {
        bytes += name + ": " + value + "\r\n";
    }
    if (!response.contentType.isEmpty()) {
        bytes += "Content-Type: " + response.contentType + "\r\n";
    }
    bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    bytes += response.body;
    return bytes;
}

} // namespace zeph
