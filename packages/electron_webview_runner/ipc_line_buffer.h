#pragma once

#include <QByteArray>
#include <QList>

namespace webview_runner {

/// Cuts a byte stream into "\r\n"-terminated lines. Bytes after the last terminator wait for the
/// next chunk, so a line split over several writes comes out whole and once; empty lines are
/// skipped. A line longer than the limit is dropped up to its terminator (counted), so a peer that
/// never ends a line cannot grow the buffer without bound.
class IpcLineBuffer {
public:
    static constexpr qsizetype kDefaultMaxLine = 4 * 1024 * 1024;

    explicit IpcLineBuffer(qsizetype maxLine = kDefaultMaxLine);

    /// Appends `chunk` and returns the lines it completed, without their terminators.
    [[nodiscard]] QList<QByteArray> feed(QByteArrayView chunk);
    void clear();

    [[nodiscard]] qsizetype pendingBytes() const { return m_buffer.size(); }
    [[nodiscard]] int droppedLines() const { return m_dropped; }

private:
    QByteArray m_buffer;
    qsizetype m_maxLine;
    bool m_discarding = false; // inside an over-long line: skip to its terminator
    int m_dropped = 0;
};

} // namespace webview_runner
