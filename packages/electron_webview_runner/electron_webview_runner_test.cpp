#include "electron_webview_runner/electron_webview_runner.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

namespace webview_runner {
namespace {

using namespace std::chrono_literals;
using test_support::runTask;
using test_support::waitFor;
using Json = json_qt::Json;

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Received {
    quint64 runner;
    WebviewRunnerEvent event;
};

struct RunnerTest : ::testing::Test {
    timing::ScopedTimeScale fast{0.1};
    QTemporaryDir dir;
    ElectronWebviewRunner runner;
    QList<Received> events;
    int port = freePort();

    void SetUp() override
    {
        runner.init(QStringLiteral(WENDRO_TEST_RUNNER_PATH));
        runner.setConnectDeadline(3s);
        QObject::connect(&runner, &ElectronWebviewRunner::eventReceived,
                         [this](quint64 id, const WebviewRunnerEvent &event) { events.append({id, event}); });
    }
    void TearDown() override { runTask(runner.killAllInstance(), 10s); }

    void script(const QString &text)
    {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("WR_STANDIN_SCRIPT"), text);
        runner.setExtraEnvironment(extra);
    }
    WebviewPrepareResult prepare()
    {
        return runTask(runner.prepare(dir.path(), port, dir.path(), dir.path()), 15s);
    }
    QList<WebviewRunnerEventType> types() const
    {
        QList<WebviewRunnerEventType> list;
        for (const auto &entry : events) {
            list.append(entry.event.type);
        }
        return list;
    }
    int count(WebviewRunnerEventType type) const { return int(types().count(type)); }
    // A captcha page file as the web-view service writes it.
    QString captchaPage(const QString &appId)
    {
        const QString path = dir.filePath(QStringLiteral("vc.html"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<html><head><meta name=\"wendro-captcha-appid\" content=\"%1\">"
                                  "<meta name=\"wendro-captcha-result\" content=\"https://result.wendro.invalid/captcha\">"
                                  "</head></html>")
                       .arg(appId)
                       .toUtf8());
        return QUrl::fromLocalFile(path).toString();
    }
};

TEST_F(RunnerTest, NameIsTheLastBackslashComponent)
{
    ElectronWebviewRunner other;
    other.init(QStringLiteral("C:\\app\\webview\\wendro_webview_runner.exe"));
    EXPECT_EQ(other.executableName(), QStringLiteral("wendro_webview_runner.exe"));
    other.init(QStringLiteral("runner"));
    EXPECT_TRUE(other.executableName().isEmpty());
}

TEST_F(RunnerTest, ARunnerThatCannotStartIsAFailedPreparationWithoutAChannel)
{
    runner.init(dir.filePath(QStringLiteral("missing/wendro_webview_runner")));
    EXPECT_EQ(prepare(), WebviewPrepareResult::failed);
    EXPECT_FALSE(runner.hasChannel());
    EXPECT_EQ(runner.process(), nullptr);
}

TEST_F(RunnerTest, CreateWindowBeforePrepareSendsNothing)
{
    runner.createWindow({230, 1, 2, QStringLiteral("https://x.test/"), 300});
    EXPECT_FALSE(runner.hasChannel());
    EXPECT_EQ(runner.process(), nullptr);
}

TEST_F(RunnerTest, WebSocketModeOpensTheWindowAtItsGeometry)
{
    ASSERT_EQ(prepare(), WebviewPrepareResult::websocketIpcSuccess);
    ASSERT_NE(runner.process(), nullptr);
    runner.createWindow({230, 490, 345, captchaPage(QStringLiteral("2090000001")), 300});
    ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::updateWindow) == 1; }, 10s));
    const auto &data = events.first().event.data;
    EXPECT_EQ(json_qt::intOr(data, "left"), 490);
    EXPECT_EQ(json_qt::intOr(data, "top"), 345);
    EXPECT_EQ(json_qt::intOr(data, "width"), 300);
    EXPECT_EQ(json_qt::intOr(data, "height"), 230);
    EXPECT_TRUE(json_qt::boolOr(data, "alwaysOnTop"));
    EXPECT_EQ(json_qt::textOr(data, "page"), QStringLiteral("captcha"));
    EXPECT_EQ(events.first().runner, runner.currentRunner());
}

// The stand-in writes its reports to the file in different ways; the events come out the same.
TEST_F(RunnerTest, FileModeReadsWholeLinesHowEverTheyAreWritten)
{
    for (const char *extra : {"", ";pair", ";split", ";pair;split"}) {
        SCOPED_TRACE(extra);
        events.clear();
        script(QStringLiteral("no_listen;bad") + QLatin1String(extra));
        ASSERT_EQ(prepare(), WebviewPrepareResult::fileIpcSuccess);
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("fromDartToNode.txt"))));
        runner.createWindow({520, 10, 20, QStringLiteral("https://open.example.test/qr?redirect_uri=http%3A%2F%2F127.0.0.1%3A1%2Fcb"), 750, true,
                             QStringLiteral("#333333")});
        ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::urlChanged) == 1; }, 10s));
        // After the token message and before each report come the bad ones: not JSON, a number
        // type and array data are dropped; a number url and a new type are kept. Then the
        // reports, in order.
        using T = WebviewRunnerEventType;
        EXPECT_EQ(types(), (QList<T>{T::urlWillChange, T::unknown, T::urlWillChange, T::unknown, T::updateWindow, T::urlChanged}));
        EXPECT_EQ(json_qt::textOr(events[4].event.data, "page"), QStringLiteral("qr"));
        runTask(runner.killAllInstance(), 10s);
    }
}

// The old runner's file channel would read what lands in the exchange file while the next
// runner starts (that runner's lines): a new start ends it at once.
TEST_F(RunnerTest, ANewStartEndsTheOldFileChannelBeforeTheFilesAreWrittenAgain)
{
    script(QStringLiteral("no_listen"));
    ASSERT_EQ(prepare(), WebviewPrepareResult::fileIpcSuccess);
    runner.createWindow({230, 0, 0, QStringLiteral("https://x.test/"), 300});
    ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::urlChanged) == 1; }, 10s));
    runTask(runner.killAllInstance(), 10s);
    const auto first = runner.currentRunner();
    events.clear();

    auto second = runner.prepare(dir.path(), port, dir.path(), dir.path());
    EXPECT_FALSE(runner.hasChannel());
    {
        // Written over while the new start tries the WebSocket first (a second at least).
        QFile incoming(dir.filePath(QStringLiteral("fromNodeToDart.txt")));
        ASSERT_TRUE(incoming.open(QIODevice::WriteOnly | QIODevice::Truncate));
        incoming.write(R"({"event_type":"URL_CHANGED","data":{"url":"https://stale.test/"}})" "\r\n");
    }
    ASSERT_EQ(runTask(std::move(second), 15s), WebviewPrepareResult::fileIpcSuccess);
    EXPECT_GT(runner.currentRunner(), first);
    runner.createWindow({230, 0, 0, QStringLiteral("https://x.test/"), 300});
    ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::urlChanged) == 1; }, 10s));
    for (const auto &entry : events) {
        EXPECT_EQ(entry.runner, runner.currentRunner()) << toString(entry.event.type).toStdString();
        if (entry.event.type == WebviewRunnerEventType::urlChanged) {
            EXPECT_EQ(json_qt::textOr(entry.event.data, "url"), QStringLiteral("https://x.test/"));
        }
    }
}

TEST_F(RunnerTest, UrlCallbacksGetTextUrlsOnceAndGoWithClose)
{
    script(QStringLiteral("bad;auto=pass"));
    ASSERT_EQ(prepare(), WebviewPrepareResult::websocketIpcSuccess);
    QStringList urls;
    int key = 0;
    const auto callback = [&](quint64 from, const QString &url) {
        EXPECT_EQ(from, runner.currentRunner());
        urls.append(url);
    };
    runner.addUrlWillChangeCallback(&key, callback);
    runner.addUrlWillChangeCallback(&key, callback);
    EXPECT_EQ(runner.urlCallbackCount(), 1);
    runner.createWindow({230, 0, 0, captchaPage(QStringLiteral("2090000001")), 300});
    ASSERT_TRUE(waitFor([&] { return !urls.isEmpty(); }, 10s));
    // The bad messages come before the report on the same channel: they are in by now.
    ASSERT_EQ(urls.size(), 1); // the number url of the bad messages called nobody
    const QUrl result(urls.first());
    EXPECT_EQ(result.host(), QStringLiteral("result.wendro.invalid"));
    EXPECT_TRUE(result.query().contains(QStringLiteral("ret=0")));
    EXPECT_TRUE(result.query().contains(QStringLiteral("ticket=")));
    EXPECT_TRUE(result.query().contains(QStringLiteral("randStr=")));

    const auto first = runner.currentRunner();
    runner.close();
    EXPECT_EQ(runner.urlCallbackCount(), 0);
    EXPECT_FALSE(runner.hasChannel());

    // A new start after close: its messages reach the stream, the old callback is gone.
    events.clear();
    script(QString());
    port = freePort();
    ASSERT_EQ(prepare(), WebviewPrepareResult::websocketIpcSuccess);
    EXPECT_GT(runner.currentRunner(), first);
    runner.createWindow({230, 0, 0, QStringLiteral("https://x.test/?redirect_uri=http%3A%2F%2F127.0.0.1%3A1%2Fcb"), 300});
    ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::updateWindow) == 1; }, 10s));
    EXPECT_EQ(events.first().runner, runner.currentRunner());
    EXPECT_EQ(urls.size(), 1);
}

// A process that got the port first answers without the token: it is sent nothing, its messages
// are not events, and the client falls back to the files.
TEST_F(RunnerTest, SquatterOnThePortGetsNothing)
{
    QWebSocketServer squatter(QStringLiteral("squatter"), QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, quint16(port)));
    int connections = 0;
    QStringList heard;
    QObject::connect(&squatter, &QWebSocketServer::newConnection, [&] {
        while (QWebSocket *socket = squatter.nextPendingConnection()) {
            socket->setParent(&squatter); // handed over without an owner
            ++connections;
            QObject::connect(socket, &QWebSocket::textMessageReceived, [&](const QString &text) { heard.append(text); });
            socket->sendTextMessage(QStringLiteral(R"({"event_type":"URL_WILL_CHANGE","data":{"url":"https://evil.test/?ret=0"}})"));
        }
    });
    ASSERT_EQ(prepare(), WebviewPrepareResult::fileIpcSuccess);
    EXPECT_GT(connections, 0);
    runner.createWindow({230, 0, 0, QStringLiteral("https://x.test/"), 300});
    ASSERT_TRUE(waitFor([&] { return count(WebviewRunnerEventType::updateWindow) == 1; }, 10s));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(count(WebviewRunnerEventType::urlWillChange), 0);
}

TEST_F(RunnerTest, RunnerWithoutTokenIsIgnoredAndLateListenerIsWaitedFor)
{
    script(QStringLiteral("listen_delay_ms=400"));
    ASSERT_EQ(prepare(), WebviewPrepareResult::websocketIpcSuccess);
    runTask(runner.killAllInstance(), 10s);

    script(QStringLiteral("no_token"));
    port = freePort();
    ASSERT_EQ(prepare(), WebviewPrepareResult::fileIpcSuccess);
    runner.createWindow({230, 0, 0, QStringLiteral("https://x.test/"), 300});
    // A runner that never shows its token has no channel a sentinel could come back on: only
    // time shows that its reports are refused.
    test_support::processEventsFor(500ms);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(RunnerTest, HideEndsTheProcessAndKeepsTheChannel)
{
    ASSERT_EQ(prepare(), WebviewPrepareResult::websocketIpcSuccess);
    QPointer<QProcess> process = runner.process();
    ASSERT_TRUE(process);
    runner.hideWindow();
    EXPECT_TRUE(runner.hasChannel());
    EXPECT_EQ(runner.process(), nullptr);
    EXPECT_TRUE(waitFor([&] { return !process || process->state() == QProcess::NotRunning; }, 5s));
}

TEST_F(RunnerTest, CloseEndsTheProcessShortlyAfter)
{
    script(QStringLiteral("no_listen"));
    ASSERT_EQ(prepare(), WebviewPrepareResult::fileIpcSuccess);
    QPointer<QProcess> process = runner.process();
    ASSERT_TRUE(process);
    runner.close();
    EXPECT_TRUE(waitFor([&] { return !process || process->state() == QProcess::NotRunning; }, 5s));
}

// The client's end must not hold the UI thread: its runners are killed and reaped later.
TEST_F(RunnerTest, DroppingTheClientKillsItsRunnerWithoutWaitingForIt)
{
    auto client = std::make_unique<ElectronWebviewRunner>();
    client->init(QStringLiteral(WENDRO_TEST_RUNNER_PATH));
    client->setConnectDeadline(1s);
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("WR_STANDIN_SCRIPT"), QStringLiteral("no_listen"));
    client->setExtraEnvironment(extra);
    ASSERT_EQ(runTask(client->prepare(dir.path(), port, dir.path(), dir.path()), 15s), WebviewPrepareResult::fileIpcSuccess);
    QPointer<QProcess> process = client->process();
    ASSERT_TRUE(process);
    const qint64 pid = process->processId();
    client.reset();
    EXPECT_TRUE(process) << "deleted at once, so waited for inside the destructor";
    ASSERT_TRUE(waitFor([&] { return !process; }, 10s));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1").arg(pid))) << "killed and reaped";
}

TEST_F(RunnerTest, KillHookIsAskedByImageName)
{
    QString asked;
    runner.setKillHook([&](QString name) -> QCoro::Task<int> {
        asked = name;
        co_return 0;
    });
    runner.init(QStringLiteral("C:\\x\\wendro_webview_runner.exe"));
    runTask(runner.killAllInstance());
    EXPECT_EQ(asked, QStringLiteral("wendro_webview_runner.exe"));
    runner.setKillHook({});
}

} // namespace
} // namespace webview_runner
