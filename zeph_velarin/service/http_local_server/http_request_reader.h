#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace zeph {

/// One HTTP/1.x request as read from the wire.
struct HttpRequest {
    QByteArray method;
    /// The request target as sent ("/invite/message_to_client?x=1").
    QByteArray target;
    /// The target without query and fragment.
    QByteArray path;
    /// Names as sent, values without surrounding blanks, in arrival order.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The local port the request came in on (set by the listener).
    quint16 localPort = 0;

    /// The first header of that name (names compare without case), or none.
    [[nodiscard]] std::optional<QByteArray> header(QByteArrayView name) const;
};

/// Reads one HTTP/1.0 or 1.1 request (request line, headers, a `Content-Length` body) from bytes
/// fed as they arrive. It never holds more than the head limit plus the body limit: a larger
/// declared body is refused from its length alone, before any of it is read.
class HttpRequestReader {
public:
    enum class Status {
        incomplete,
        complete,
        malformed,
        headTooLarge,
        bodyTooLarge,
        /// A transfer coding (chunked bodies): not taken here.
        unsupported,
    };

    struct Limits {
        qsizetype maxHeadSize = 8 * 1024;
        qsizetype maxHeaderCount = 64;
        qsizetype maxBodySize = 4 * 1024;
    };

    HttpRequestReader();
    explicit HttpRequestReader(Limits limits);

    /// Takes the next bytes; once the status is no longer `incomplete` further bytes are ignored.
    Status feed(QByteArrayView bytes);

    [[nodiscard]] Status status() const { return m_status; }
    /// Complete once `status()` is `complete`; the head is filled once it was read.
    [[nodiscard]] const HttpRequest &request() const { return m_request; }
    /// Why the request was refused ("" while it is not).
    [[nodiscard]] const QString &errorText() const { return m_errorText; }

private:
    Status fail(Status status, const QString &text);
    Status readHead();
    Status parseHead(QByteArrayView head);
    Status takeBody();

    Limits m_limits;
    Status m_status = Status::incomplete;
    bool m_headRead = false;
    qsizetype m_bodyLength = 0;
    QByteArray m_buffer;
    HttpRequest m_request;
    QString m_errorText;
};

} // namespace zeph
