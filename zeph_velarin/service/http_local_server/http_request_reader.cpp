#include "service/http_local_server/http_request_reader.h"

#include <algorithm>

namespace zeph {

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    static constexpr QByteArrayView kSymbols("!#$%&'*+-.^_`|~");
    return kSymbols.contains(c);
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// Field values may hold visible characters, blanks and obsolete text bytes, never controls.
bool isFieldValue(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7F);
    });
}

bool isTarget(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F;
    });
}

QByteArrayView withoutCarriageReturn(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

std::optional<QByteArray> HttpRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

HttpRequestReader::HttpRequestReader()
    : HttpRequestReader(Limits{})
{
}

HttpRequestReader::HttpRequestReader(Limits limits)
    : m_limits(limits)
{
}

HttpRequestReader::Status HttpRequestReader::fail(Status status, const QString &text)
{
    m_status = status;
    m_errorText = text;
    m_buffer.clear();
    return m_status;
}

HttpRequestReader::Status HttpRequestReader::feed(QByteArrayView bytes)
{
    while (m_status == Status::incomplete) {
        // Nothing past a maximal head and body can be needed, so the buffer stays bounded
        // whatever a peer sends.
        const qsizetype room = m_headRead ? m_bodyLength - m_buffer.size()
                                          : m_limits.maxHeadSize + 4 + m_limits.maxBodySize - m_buffer.size();
        const qsizetype taken = std::clamp<qsizetype>(room, 0, bytes.size());
        m_buffer.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (m_headRead) {
            return takeBody(); // bytes past the body are not ours: one request per connection
        }
        if (readHead() != Status::incomplete) {
            return m_status;
        }
        if (m_headRead) {
            continue;
        }
        if (bytes.isEmpty()) {
            break;
        }
    }
    return m_status;
}

HttpRequestReader::Status HttpRequestReader::readHead()
{
    // Empty lines before the request line are tolerated.
    qsizetype start = 0;
    while (start < m_buffer.size() && (m_buffer[start] == '\n' || m_buffer[start] == '\r')) {
        if (m_buffer[start] == '\r' && (start + 1 >= m_buffer.size() || m_buffer[start + 1] != '\n')) {
            break;
        }
        ++start;
    }
    m_buffer.remove(0, start);

    qsizetype headEnd = -1;
    qsizetype consumed = 0;
    for (qsizetype lineStart = 0; lineStart < m_buffer.size();) {
        const qsizetype newline = m_buffer.indexOf('\n', lineStart);
        if (newline < 0) {
            break;
        }
        if (withoutCarriageReturn(QByteArrayView(m_buffer).sliced(lineStart, newline - lineStart)).isEmpty()) {
            headEnd = lineStart;
            consumed = newline + 1;
            break;
        }
        lineStart = newline + 1;
    }
    // The two bytes of the closing empty line are not counted, so bytes arriving one by one
    // and at once meet the same limit.
    if (headEnd < 0) {
        if (m_buffer.size() > m_limits.maxHeadSize + 2) {
            return fail(Status::headTooLarge, QStringLiteral("request head too large"));
        }
        return m_status;
    }
    if (headEnd > m_limits.maxHeadSize) {
        return fail(Status::headTooLarge, QStringLiteral("request head too large"));
    }
    const QByteArray head = m_buffer.left(headEnd);
    m_buffer.remove(0, consumed);
    if (parseHead(head) != Status::incomplete) {
        return m_status;
    }
    m_headRead = true;
    if (m_buffer.size() > m_bodyLength) {
        m_buffer.truncate(m_bodyLength);
    }
    return m_status;
}

HttpRequestReader::Status HttpRequestReader::parseHead(QByteArrayView head)
{
    if (head.endsWith('\n')) {
        head.chop(1);
    }
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start <= head.size();) {
        qsizetype newline = head.indexOf('\n', start);
        if (newline < 0) {
            newline = head.size();
        }
        lines.append(withoutCarriageReturn(head.sliced(start, newline - start)));
        start = newline + 1;
    }

    const QByteArrayView requestLine = lines.takeFirst();
    const qsizetype firstSpace = requestLine.indexOf(' ');
    const qsizetype secondSpace = firstSpace < 0 ? -1 : requestLine.indexOf(' ', firstSpace + 1);
    if (secondSpace < 0) {
        return fail(Status::malformed, QStringLiteral("malformed request line"));
    }
    const QByteArrayView method = requestLine.first(firstSpace);
    const QByteArrayView target = requestLine.sliced(firstSpace + 1, secondSpace - firstSpace - 1);
    const QByteArrayView version = requestLine.sliced(secondSpace + 1);
    if (!isToken(method) || !isTarget(target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return fail(Status::malformed, QStringLiteral("malformed request line"));
    }
    m_request.method = method.toByteArray();
    m_request.target = target.toByteArray();
    qsizetype pathEnd = target.size();
    for (const char stop : {'?', '#'}) {
        const qsizetype at = target.indexOf(stop);
        if (at >= 0) {
            pathEnd = std::min(pathEnd, at);
        }
    }
    m_request.path = target.first(pathEnd).toByteArray();

    if (lines.size() > m_limits.maxHeaderCount) {
        return fail(Status::headTooLarge, QStringLiteral("too many header fields"));
    }
    std::optional<QByteArrayView> length;
    for (const QByteArrayView line : lines) {
        const qsizetype colon = line.indexOf(':');
        // A line folded onto the previous one is obsolete and ambiguous: refused.
        if (colon <= 0 || !isToken(line.first(colon))) {
            return fail(Status::malformed, QStringLiteral("malformed header field"));
        }
        const QByteArrayView name = line.first(colon);
        const QByteArrayView value = trimmedBlanks(line.sliced(colon + 1));
        if (!isFieldValue(value)) {
            return fail(Status::malformed, QStringLiteral("malformed header field"));
        }
        m_request.headers.append({name.toByteArray(), value.toByteArray()});
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            return fail(Status::unsupported, QStringLiteral("transfer codings are not supported"));
        }
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            if (length && *length != value) {
                return fail(Status::malformed, QStringLiteral("conflicting Content-Length"));
            }
            length = value;
        }
    }

    m_bodyLength = 0;
    if (length) {
        if (length->isEmpty() || !std::all_of(length->begin(), length->end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return fail(Status::malformed, QStringLiteral("invalid Content-Length"));
        }
        QByteArrayView digits = *length;
        while (digits.size() > 1 && digits.front() == '0') {
            digits = digits.sliced(1);
        }
        // Compared as text first, so no length can overflow the arithmetic.
        const QByteArray limit = QByteArray::number(m_limits.maxBodySize);
        if (digits.size() > limit.size() || (digits.size() == limit.size() && digits.toByteArray() > limit)) {
            return fail(Status::bodyTooLarge, QStringLiteral("body larger than %1 bytes").arg(m_limits.maxBodySize));
        }
        m_bodyLength = digits.toByteArray().toLongLong();
    }
    return m_status;
}

HttpRequestReader::Status HttpRequestReader::takeBody()
{
    if (m_buffer.size() < m_bodyLength) {
        return m_status;
    }
    m_request.body = m_buffer.left(m_bodyLength);
    m_buffer.clear();
    m_status = Status::complete;
    return m_status;
}

} // namespace zeph
