#include "electron_webview_runner/ipc_line_buffer.h"

namespace webview_runner {

IpcLineBuffer::IpcLineBuffer(qsizetype maxLine)
    : m_maxLine(maxLine > 0 ? maxLine : kDefaultMaxLine)
{
}

QList<QByteArray> IpcLineBuffer::feed(QByteArrayView chunk)
{
    QList<QByteArray> lines;
    if (chunk.isEmpty()) {
        return lines;
    }
    // Only the byte before the new chunk can pair with it into a terminator: search from there,
    // so a long line arriving in many chunks is scanned once.
    qsizetype from = m_buffer.isEmpty() ? 0 : m_buffer.size() - 1;
    m_buffer.append(chunk.data(), chunk.size());
    qsizetype start = 0;
    while (true) {
        const qsizetype end = m_buffer.indexOf("\r\n", from);
        if (end < 0) {
            break;
        }
        if (m_discarding) {
            m_discarding = false;
        } else if (end > start) {
            if (end - start <= m_maxLine) {
                lines.append(m_buffer.mid(start, end - start));
            } else {
                ++m_dropped;
            }
        }
        start = end + 2;
        from = start;
    }
    m_buffer.remove(0, start);
    // Keep one byte: it may be the "\r" of a terminator whose "\n" is still to come.
    if (m_buffer.size() > m_maxLine + 1) {
        if (!m_discarding) {
            ++m_dropped;
        }
        m_discarding = true;
        m_buffer = m_buffer.right(1);
    }
    return lines;
}

void IpcLineBuffer::clear()
{
    m_buffer.clear();
    m_discarding = false;
}

} // namespace webview_runner
