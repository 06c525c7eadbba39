#include "electron_webview_runner/file_ipc.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace webview_runner {
namespace {

using test_support::waitFor;

void append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FileIpcTest : ::testing::Test {
    QTemporaryDir dir;
    QString out = dir.filePath(QStringLiteral("deep/a/fromDartToNode.txt"));
    QString in = dir.filePath(QStringLiteral("fromNodeToDart.txt"));
    timing::ScopedTimeScale fast{0.1};
};

TEST_F(FileIpcTest, InitEmptiesOldFilesAndCreatesMissingFolders)
{
    append(in, "stale\r\n");
    FileIpc ipc(QStringLiteral("tok"));
    ASSERT_TRUE(ipc.init(out, in));
    EXPECT_TRUE(QFile::exists(out));
    EXPECT_TRUE(contents(in).isEmpty());
    EXPECT_EQ(ipc.readOffset(), 0);
}

TEST_F(FileIpcTest, SendsNothingUntilTheTokenArrivesThenEveryLineInOrder)
{
    FileIpc ipc(QStringLiteral("tok"));
    ASSERT_TRUE(ipc.init(out, in));
    QStringList received;
    QObject::connect(&ipc, &RunnerChannel::textReceived, [&](const QString &text) { received.append(text); });
    ipc.send(QStringLiteral("first"));
    EXPECT_TRUE(contents(out).isEmpty());

    append(in, R"({"event_type":"READY","data":{"token":"tok"}})" "\r\n" R"({"a":1})" "\r\n" R"({"b":)");
    ASSERT_TRUE(waitFor([&] { return ipc.authenticated() && received.size() == 1; }));
    EXPECT_EQ(contents(out), QByteArray("first\r\n"));
    append(in, "2}\r");
    ASSERT_TRUE(waitFor([&] { return ipc.readOffset() == QFileInfo(in).size(); })); // read, and a lone CR ends no line
    EXPECT_EQ(received.size(), 1);
    append(in, "\n");
    ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (QStringList{QStringLiteral(R"({"a":1})"), QStringLiteral(R"({"b":2})")}));
    ipc.send(QStringLiteral("second"));
    EXPECT_EQ(contents(out), QByteArray("first\r\nsecond\r\n"));
}

TEST_F(FileIpcTest, FirstMessageWithoutTokenClosesTheGateForGood)
{
    FileIpc ipc(QStringLiteral("tok"));
    ASSERT_TRUE(ipc.init(out, in));
    QStringList received;
    QObject::connect(&ipc, &RunnerChannel::textReceived, [&](const QString &text) { received.append(text); });
    ipc.send(QStringLiteral("secret command"));
    append(in, R"({"event_type":"URL_WILL_CHANGE","data":{"url":"x"}})" "\r\n");
    ASSERT_TRUE(waitFor([&] { return ipc.rejected(); }));
    append(in, R"({"event_type":"READY","data":{"token":"tok"}})" "\r\n");
    ASSERT_TRUE(waitFor([&] { return ipc.readOffset() == QFileInfo(in).size(); })); // read and refused
    EXPECT_TRUE(received.isEmpty());
    ipc.send(QStringLiteral("more"));
    EXPECT_TRUE(contents(out).isEmpty());
}

} // namespace
} // namespace webview_runner
