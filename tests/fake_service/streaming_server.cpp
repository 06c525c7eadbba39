#include "fake_service/streaming_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace fake_service {

namespace {
constexpr qint64 kMaxQueued = 256 * 1024;
}

struct StreamingServer::Connection {
    QTcpSocket *socket = nullptr;
    QByteArray head;
    bool answering = false;
    bool waiting = false;
    StreamScript script;
    qint64 sent = 0;
    qint64 limit = 0;
};

StreamingServer::StreamingServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StreamingServer::accept);
}

StreamingServer::~StreamingServer()
{
    for (Connection *connection : std::as_const(m_connections)) {
        connection->socket->disconnect(this);
        connection->socket->abort();
        delete connection;
    }
}

bool StreamingServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl StreamingServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
}

void StreamingServer::setScript(const QString &path, const StreamScript &script)
{
    m_scripts.insert(path, script);
}

void StreamingServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new Connection;
        connection->socket = socket;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readRequest(*connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] { pump(*connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            delete m_connections.take(socket);
            socket->deleteLater();
        });
    }
}

void StreamingServer::readRequest(Connection &connection)
{
    connection.head += connection.socket->readAll();
    if (connection.answering || !connection.head.contains("\r\n\r\n")) {
        return;
    }
    connection.answering = true;
    const QList<QByteArray> requestLine = connection.head.left(connection.head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    m_requestCounts[path] += 1;

    const auto script = m_scripts.constFind(path);
    connection.script = script != m_scripts.cend() ? *script : StreamScript{404, 0, qint64(0)};
    const StreamScript &s = connection.script;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(s.status) + " X\r\nContent-Type: application/octet-stream\r\n";
    if (s.announcedLength) {
        head += "Content-Length: " + QByteArray::number(*s.announcedLength) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    connection.socket->write(head);
    connection.limit = s.closeAfter >= 0 ? std::min(s.closeAfter, s.bodyLength) : s.bodyLength;
    pump(connection);
}

void StreamingServer::pump(Connection &connection)
{
    if (!connection.answering || connection.waiting) {
        return;
    }
    QTcpSocket *socket = connection.socket;
    while (connection.sent < connection.limit && socket->bytesToWrite() < kMaxQueued) {
        if (connection.script.chunkDelayMs > 0) {
            connection.waiting = true;
            QTimer::singleShot(connection.script.chunkDelayMs, socket, [this, socket] {
                Connection *alive = m_connections.value(socket);
                if (alive != nullptr) {
                    alive->waiting = false;
                    writeChunk(*alive);
                    pump(*alive);
                }
            });
            return;
        }
        writeChunk(connection);
    }
    if (connection.sent >= connection.limit && socket->bytesToWrite() == 0) {
        socket->disconnectFromHost();
    }
}

void StreamingServer::writeChunk(Connection &connection)
{
    const qint64 size = std::min(connection.script.chunkSize, connection.limit - connection.sent);
    if (size <= 0) {
        return;
    }
    QByteArray chunk(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) {
        chunk[i] = patternByte(connection.sent + i);
    }
    connection.sent += size;
    connection.socket->write(chunk);
}

} // namespace fake_service
