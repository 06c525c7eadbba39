#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <memory>

namespace {

using namespace std::chrono_literals;
using test_support::waitFor;

/// A program of the build in its own process, its output gathered as it comes.
struct Program {
    QProcess process;
    QByteArray output;

    Program(const QString &path, const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setProcessEnvironment(environment);
        QObject::connect(&process, &QProcess::readyRead, &process, [this] { output += process.readAll(); });
        process.start(path, arguments);
    }
    ~Program()
    {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    /// Whether a "levels:" line gave `userId` a level above the talking threshold (0.01).
    [[nodiscard]] bool heard(const QString &userId) const
    {
        static const QRegularExpression entry(QStringLiteral(R"(\s(\S+)=(\d+\.\d+))"));
        for (const QByteArray &line : output.split('\n')) {
            if (!line.startsWith("levels:")) {
                continue;
            }
            for (auto it = entry.globalMatch(QString::fromUtf8(line)); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                if (match.captured(1) == userId && match.captured(2).toDouble() > 0.01) {
                    return true;
                }
            }
        }
        return false;
    }
};

// Two client processes in one room of the standalone test service hear each other's tone.
TEST(RtcProbe, TwoProcessesInOneRoomHearEachOther)
{
    Program service(QStringLiteral(WENDRO_TEST_FAKE_SERVICE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ws-port"), QStringLiteral("0")});
    ASSERT_TRUE(waitFor([&] { return service.output.contains('\n'); }, 10s));
    const QList<QByteArray> words = service.output.trimmed().split(' ');
    ASSERT_EQ(words.size(), 4) << service.output.toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WENDRO_RTC_HTTP"), QString::fromUtf8(words[1]));
    environment.insert(QStringLiteral("WENDRO_RTC_ROOM_SERVER"), QString::fromUtf8(words[3]));
    // v2 has no simulated members: what each hears comes from the other process.
    const auto probe = [&](const char *userId) {
        return std::make_unique<Program>(QStringLiteral(WENDRO_TEST_RTC_PROBE),
                                         QStringList{QStringLiteral("v2"), QString::fromLatin1(userId), QStringLiteral("--tone"),
                                                     QStringLiteral("--report-ms"), QStringLiteral("300")},
                                         environment);
    };
    const std::unique_ptr<Program> first = probe("10004");
    const std::unique_ptr<Program> second = probe("10005");
    EXPECT_TRUE(waitFor([&] { return first->heard(QStringLiteral("10005")) && second->heard(QStringLiteral("10004")); }, 15s))
        << first->output.toStdString() << "\n---\n" << second->output.toStdString();
    EXPECT_TRUE(first->output.contains("onRemoteUserEnterRoom \"10005\""));
}

} // namespace
