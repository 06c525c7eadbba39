#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <optional>

class QTcpSocket;

namespace fake_service {

/// How the streaming server answers one path.
struct StreamScript {
    int status = 200;
    /// Bytes of body that exist (a fixed pattern, see `StreamingServer::patternByte`).
    qint64 bodyLength = 0;
    /// The Content-Length sent; none: no length, the closed connection ends the body.
    std::optional<qint64> announcedLength;
    /// Closes the connection after this many body bytes (< 0: after the whole body).
    qint64 closeAfter = -1;
    qint64 chunkSize = 64 * 1024;
    /// Pause before each chunk, to model a slow peer.
    int chunkDelayMs = 0;
};

/// A bare HTTP/1.1 peer on loopback for what the fake service cannot say: bodies generated on
/// the fly (so a 100 MB answer costs no memory), a length that lies, a connection that breaks
/// mid-body, a slow trickle. Unscripted paths answer 404.
class StreamingServer : public QObject {
    Q_OBJECT

public:
    explicit StreamingServer(QObject *parent = nullptr);
    ~StreamingServer() override;

    bool listen();
    [[nodiscard]] QUrl url(const QString &pathAndQuery) const;

    void setScript(const QString &path, const StreamScript &script);
    /// GET requests received for `path` (query ignored).
    [[nodiscard]] int requestCount(const QString &path) const { return m_requestCounts.value(path); }

    [[nodiscard]] static char patternByte(qint64 offset) { return static_cast<char>(offset % 251); }

private:
    struct Connection;
    void accept();
    void readRequest(Connection &connection);
    void pump(Connection &connection);
    void writeChunk(Connection &connection);

    QTcpServer m_server;
    QHash<QString, StreamScript> m_scripts;
    QHash<QString, int> m_requestCounts;
    QHash<QTcpSocket *, Connection *> m_connections;
};

} // namespace fake_service
