#include "electron_webview_runner/ipc_line_buffer.h"

#include <gtest/gtest.h>

namespace webview_runner {
namespace {

QList<QByteArray> feedAll(IpcLineBuffer &buffer, const QList<QByteArray> &chunks)
{
    QList<QByteArray> lines;
    for (const auto &chunk : chunks) {
        lines.append(buffer.feed(chunk));
    }
    return lines;
}

TEST(IpcLineBuffer, CompleteLinesOnlyWhateverTheChunking)
{
    const QList<QByteArray> expected{"one", "two", "三"};
    const QByteArray stream = "one\r\ntwo\r\n\r\n三\r\n";
    // Every way of cutting the stream in two, and byte by byte, gives the same lines.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        IpcLineBuffer buffer;
        EXPECT_EQ(feedAll(buffer, {stream.left(cut), stream.mid(cut)}), expected) << cut;
        EXPECT_EQ(buffer.pendingBytes(), 0);
    }
    IpcLineBuffer bytewise;
    QList<QByteArray> bytes;
    for (char c : stream) {
        bytes.append(QByteArray(1, c));
    }
    EXPECT_EQ(feedAll(bytewise, bytes), expected);
}

TEST(IpcLineBuffer, KeepsAnUnfinishedLineAndLoneCarriageReturns)
{
    IpcLineBuffer buffer;
    EXPECT_TRUE(buffer.feed("a\rb\nc").isEmpty());
    EXPECT_EQ(buffer.feed("\r\n"), QList<QByteArray>{"a\rb\nc"});
}

TEST(IpcLineBuffer, OverlongLineIsDroppedAndTheNextOneSurvives)
{
    IpcLineBuffer buffer(8);
    EXPECT_TRUE(buffer.feed("0123456789abcdef").isEmpty());
    EXPECT_LE(buffer.pendingBytes(), 9);
    EXPECT_EQ(buffer.feed("ghij\r\nok\r\n"), QList<QByteArray>{"ok"});
    EXPECT_EQ(buffer.droppedLines(), 1);
    EXPECT_EQ(buffer.feed("123456789\r\nfine\r\n"), QList<QByteArray>{"fine"});
    EXPECT_EQ(buffer.droppedLines(), 2);
}

} // namespace
} // namespace webview_runner
