#include "platform/single_instance.h"

#include "support/async_test.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

const QString kName = QStringLiteral("ZEPH_VELARIM_RUNNER_WIN32_WINDOW");

// Sends raw bytes to the holder and hangs up.
void sendRaw(const QString &path, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
}

} // namespace

TEST(SingleInstance, TheFirstHoldsTheNameAndALaterStartAsksItToComeForward)
{
    QTemporaryDir dir;
    const QString runtime = dir.filePath("run");
    SingleInstance first(kName, runtime);
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.claim()) << "claiming again is harmless";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    SingleInstance second(kName, runtime);
    EXPECT_FALSE(second.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    EXPECT_TRUE(test_support::runTask(second.requestRaise(2s)));
    EXPECT_TRUE(waitFor([&] { return raised.size() == 1; }));

    // Anything but the one request is dropped.
    const QByteArray request = SingleInstance::raiseRequest();
    for (const QByteArray &junk : {QByteArray("quit\n"), QByteArray(request).prepend('x'), request.left(3),
                                   QByteArray(4096, 'r')}) {
        sendRaw(first.socketPath(), junk);
    }
    // A real request after the junk is the sentinel: it must be the only one that raises.
    SingleInstance third(kName, runtime);
    EXPECT_TRUE(test_support::runTask(third.requestRaise(2s)));
    ASSERT_TRUE(waitFor([&] { return raised.size() >= 2; }));
    EXPECT_EQ(raised.size(), 2);
}

TEST(SingleInstance, ARestartedInstanceTakesTheNameOnceTheOldOneFreesIt)
{
    QTemporaryDir dir;
    auto old = std::make_unique<SingleInstance>(kName, dir.path());
    ASSERT_TRUE(old->claim());
    SingleInstance restarted(kName, dir.path());
    restarted.claimWhenFree(20ms);
    test_support::processEventsFor(100ms); // several retries pass: time is what is tested
    EXPECT_FALSE(restarted.isHolder());
    old.reset();
    ASSERT_TRUE(waitFor([&] { return restarted.isHolder(); }));

    QSignalSpy raised(&restarted, &SingleInstance::raiseRequested);
    SingleInstance third(kName, dir.path());
    EXPECT_TRUE(test_support::runTask(third.requestRaise(2s)));
    EXPECT_TRUE(waitFor([&] { return raised.size() == 1; }));
}

TEST(SingleInstance, NoHolderMeansTheRaiseIsNotDeliveredAndALeftOverSocketIsTakenOver)
{
    QTemporaryDir dir;
    SingleInstance lone(kName, dir.path());
    EXPECT_FALSE(test_support::runTask(lone.requestRaise(200ms)));
    QFile stale(lone.socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); // a dead holder's socket file
    stale.close();
    EXPECT_TRUE(lone.claim());
}

TEST(SingleInstance, TheRuntimeFolderComesFromTheSessionOrTheFallback)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(SingleInstance::runtimeFolder("/fallback"), "/run/user/4242");
    qputenv("XDG_RUNTIME_DIR", "relative");
    EXPECT_EQ(SingleInstance::runtimeFolder("/fallback"), "/fallback");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstance::runtimeFolder("/fallback"), "/fallback");
    if (!saved.isNull()) {
        qputenv("XDG_RUNTIME_DIR", saved);
    }
}
