#include "input_hook/testing/private_x_server.h"
#include "rtc_standin/room_server.h"
#include "share_rtc/share_token.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <memory>

namespace {

using namespace std::chrono_literals;
using test_support::waitFor;

/// A share probe process; its JSON lines as they come.
struct Probe {
    QProcess process;
    QList<QJsonObject> lines;
    QByteArray pending;

    Probe(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            pending += process.readAllStandardOutput();
            qsizetype end = 0;
            while ((end = pending.indexOf('\n')) >= 0) {
                lines.append(QJsonDocument::fromJson(pending.left(end)).object());
                pending.remove(0, end + 1);
            }
        });
        process.start(QStringLiteral(WENDRO_TEST_SHARE_PROBE), arguments);
    }
    ~Probe()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
    [[nodiscard]] QList<QJsonObject> events(const QString &name) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &line : lines) {
            if (line.value(QStringLiteral("event")).toString() == name) {
                out.append(line);
            }
        }
        return out;
    }
    [[nodiscard]] bool finished() const { return process.state() == QProcess::NotRunning; }
};

TEST(ShareCaptureTest, AWindowSharedAt720pReachesAnInProcessAndARelayedWatcherAndClosingItEndsTheShare)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    input_hook::testing::PrivateXServer x(1920, 1080);
    ASSERT_TRUE(x.isRunning());
    rtc_standin::RoomServer rooms;
    ASSERT_TRUE(rooms.listen());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WENDRO_SHARE_RELAY"), rooms.url().toString());
    QProcessEnvironment watcherEnvironment = environment;
    watcherEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Probe watcher({QStringLiteral("watch"), QStringLiteral("--channel"), QStringLiteral("v1"), QStringLiteral("--uid"), QStringLiteral("200"),
                   QStringLiteral("--from"), QStringLiteral("100"), QStringLiteral("--frames"), QStringLiteral("5"), QStringLiteral("--token"),
                   share_rtc::makeShareToken(false, rooms.issueSignature(share_rtc::kRelayAppId, QStringLiteral("200"), QStringLiteral("v1")))},
                  watcherEnvironment);
    ASSERT_TRUE(waitFor([&watcher] { return !watcher.events(QStringLiteral("joined")).isEmpty() || watcher.finished(); }, 20s));
    ASSERT_FALSE(watcher.finished()) << watcher.process.readAllStandardError().toStdString();

    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), x.displayName());
    Probe sharer({QStringLiteral("share"), QStringLiteral("--channel"), QStringLiteral("v1"), QStringLiteral("--uid"), QStringLiteral("100"),
                  QStringLiteral("--fps"), QStringLiteral("15"), QStringLiteral("--frames"), QStringLiteral("5"), QStringLiteral("--close-window"),
                  QStringLiteral("--token"),
                  share_rtc::makeShareToken(true, rooms.issueSignature(share_rtc::kRelayAppId, QStringLiteral("100"), QStringLiteral("v1")))},
                 environment);
    // The window closes once both watchers have had their frames.
    ASSERT_TRUE(waitFor([&] { return watcher.finished() && (!sharer.events(QStringLiteral("ready")).isEmpty() || sharer.finished()); }, 40s));
    sharer.process.write("close\n");
    ASSERT_TRUE(waitFor([&sharer] { return sharer.finished(); }, 20s));
    EXPECT_EQ(sharer.process.exitCode(), 0) << sharer.process.readAllStandardError().toStdString();
    EXPECT_EQ(watcher.process.exitCode(), 0) << watcher.process.readAllStandardError().toStdString();

    // The display first, then the titled window, with thumbnails fitted into 1145×640.
    const QList<QJsonObject> sources = sharer.events(QStringLiteral("source"));
    ASSERT_GE(sources.size(), 2);
    EXPECT_EQ(sources[0].value(QStringLiteral("type")).toInt(), 1);
    EXPECT_EQ(sources[0].value(QStringLiteral("thumbWidth")).toInt(), 1137);  // 1920×1080 fitted
    EXPECT_EQ(sources[0].value(QStringLiteral("thumbHeight")).toInt(), 640);
    const auto window = std::find_if(sources.begin(), sources.end(),
                                     [](const QJsonObject &s) { return s.value(QStringLiteral("name")).toString() == QStringLiteral("共享测试窗口"); });
    ASSERT_NE(window, sources.end());
    EXPECT_EQ(window->value(QStringLiteral("type")).toInt(), 0);
    EXPECT_NE(window->value(QStringLiteral("id")).toString(), sources[0].value(QStringLiteral("id")).toString());

    // 1600×900 fitted into 1280×720, in both watchers; none larger.
    for (const Probe *probe : {&sharer, &watcher}) {
        const QList<QJsonObject> frames = probe->events(QStringLiteral("frame"));
        ASSERT_GE(frames.size(), 5);
        for (const QJsonObject &frame : frames) {
            EXPECT_EQ(frame.value(QStringLiteral("width")).toInt(), 1280);
            EXPECT_EQ(frame.value(QStringLiteral("height")).toInt(), 720);
        }
    }
    const QList<QJsonObject> states = sharer.events(QStringLiteral("state"));
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.first().value(QStringLiteral("state")).toInt(), 1);
    EXPECT_EQ(states.last().value(QStringLiteral("state")).toInt(), 3);
    EXPECT_EQ(states.last().value(QStringLiteral("reason")).toInt(), 12);  // the window closed
}

} // namespace
