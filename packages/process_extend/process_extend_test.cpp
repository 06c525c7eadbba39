#include "process_extend/process_extend.h"
#include "process_extend/process_runner.h"
#include "process_extend/process_waits.h"

#include "logging/logger.h"
#include "support/async_test.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace process_extend;
using namespace std::chrono_literals;
using test_support::runTask;
using test_support::waitFor;

namespace {

const QString kChild = QStringLiteral(WENDRO_PROCESS_CHILD);
// Everything a shell would act on: quotes, substitution, separators, blanks and a line feed.
const QString kHostile = QStringLiteral("a \"b\" 'c' $(touch pwned) `id`; rm -rf x | y && z\nnext line $HOME \\ %1");

// Sets an environment value for one test and puts the old one back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv() { m_had ? (void)qputenv(m_name, m_old) : (void)qunsetenv(m_name); }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

QJsonObject readReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

TEST(ProcessRunner, RunAwaitGivesTheExitCodeAndKeepsHostileValuesWhole)
{
    QTemporaryDir dir;
    const QString report = dir.filePath("report.json");
    ScopedEnv out("PROCESS_CHILD_OUT", report.toUtf8());
    {
        ScopedEnv code("PROCESS_CHILD_EXIT", "3");
        EXPECT_EQ(runTask(ProcessRunner::runAwait(kChild, {kHostile, "", "second"}, dir.path())), 3);
    }
    const QJsonObject seen = readReport(report);
    EXPECT_EQ(seen["arguments"].toArray(), (QJsonArray{kHostile, "", "second"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned"))) << "nothing ran through a shell";
    EXPECT_FALSE(QFile::exists("pwned"));

    EXPECT_EQ(runTask(ProcessRunner::runAwait(dir.filePath("missing"), {})), -1);
    EXPECT_EQ(runTask(ProcessRunner::runAwait()), 0) << "the form that runs nothing";
}

TEST(ProcessRunner, ATimeLimitEndsAHangingProgramAndRunKeepsBothChannels)
{
    ScopedEnv sleep("PROCESS_CHILD_SLEEP_MS", "30000");
    RunOptions options;
    options.timeLimit = 200ms;
    const auto run = runTask(ProcessRunner::run(kChild, {}, options), 10s);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->timedOut);
    EXPECT_EQ(run->exitCode, -1);

    ScopedEnv quick("PROCESS_CHILD_SLEEP_MS", "0");
    const auto plain = runTask(ProcessRunner::run(kChild, {}, RunOptions{}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->exitCode, 0);
    EXPECT_EQ(plain->standardOutput, "to standard output\n");
    EXPECT_EQ(plain->standardError, "child complains\n");
    RunOptions merged;
    merged.mergeChannels = true;
    const auto both = runTask(ProcessRunner::run(kChild, {}, merged));
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->standardOutput.contains("child complains"));
}

TEST(ProcessRunner, StartDetachedAndRestartSetTheSwitchForTheNewInstance)
{
    QTemporaryDir dir;
    const QString report = dir.filePath("restart.json");
    ScopedEnv out("PROCESS_CHILD_OUT", report.toUtf8());
    EXPECT_EQ(ProcessRunner::restartEnvironment().value("ZEPH_DEV_DISABLED_SINGLE_INSTANCED"), "true");
    ASSERT_TRUE(ProcessRunner::relaunch(kChild));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(report); }));
    const QJsonObject seen = readReport(report);
    EXPECT_EQ(seen["ZEPH_DEV_DISABLED_SINGLE_INSTANCED"].toString(), "true");
    EXPECT_EQ(seen["arguments"].toArray(), QJsonArray{}) << "no arguments";
    EXPECT_FALSE(seen["PATH"].toString().isEmpty()) << "the inherited environment too";

    EXPECT_THROW(ProcessRunner::startDetached(dir.filePath("missing"), {}), std::runtime_error);
    EXPECT_FALSE(ProcessRunner::relaunch(dir.filePath("missing")));
}

TEST(ProcessRunner, TheMusicBotIsFoundAmongTheUsersProcessesByProgramName)
{
    QTemporaryDir proc;
    auto addProcess = [&](const QString &pid, const QString &exe) {
        QDir(proc.path()).mkpath(pid);
        ASSERT_EQ(::symlink(QFile::encodeName(exe).constData(), QFile::encodeName(proc.filePath(pid + "/exe")).constData()), 0);
    };
    addProcess("10", "/opt/wendro/wendro");
    addProcess("11", "/opt/wendro/wendro_music_bot_helper");
    QDir(proc.path()).mkpath("self");
    EXPECT_FALSE(ProcessRunner::isProcessRunning(proc.path()));
    addProcess("12", "/opt/wendro/wendro_music_bot");
    EXPECT_TRUE(ProcessRunner::isProcessRunning(proc.path()));

    QString reported;
    ProcessRunner::setFailureReporter([&](const QString &what, const QString &) { reported = what; });
    EXPECT_FALSE(ProcessRunner::isProcessRunning(proc.filePath("gone")));
    EXPECT_EQ(reported, "isProcessRunning");
    ProcessRunner::setFailureReporter({});
    EXPECT_FALSE(ProcessRunner::isProcessRunning()) << "not running on this machine";
}

TEST(ProcessRunner, TaskKillEndsOwnProcessesOnly)
{
    ScopedEnv sleep("PROCESS_CHILD_SLEEP_MS", "30000");
    QProcess child;
    child.start(kChild, {});
    ASSERT_TRUE(child.waitForStarted(5000));
    EXPECT_FALSE(ProcessRunner::taskKill(0));
    EXPECT_FALSE(ProcessRunner::taskKill(-5));
    EXPECT_FALSE(ProcessRunner::taskKill(1)) << "never init";
    EXPECT_FALSE(ProcessRunner::taskKill(QCoreApplication::applicationPid())) << "never itself";
    EXPECT_TRUE(ProcessRunner::taskKill(child.processId()));
    ASSERT_TRUE(child.waitForFinished(5000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

TEST(ProcessExtend, StartAndRunPassHostileEnvironmentValuesWholeAndFailuresGiveNone)
{
    QTemporaryDir dir;
    const QString report = dir.filePath("extend.json");
    const ProcessExtend::Environment environment{{"PROCESS_CHILD_VALUE", kHostile}, {"PROCESS_CHILD_OUT", report}};

    const auto run = runTask(ProcessExtend::run(kChild, {kHostile}, environment));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->exitCode, 0);
    QJsonObject seen = readReport(report);
    EXPECT_EQ(seen["PROCESS_CHILD_VALUE"].toString(), kHostile);
    EXPECT_EQ(seen["arguments"].toArray(), QJsonArray{kHostile});
    QFile::remove(report);

    auto started = runTask(ProcessExtend::start(kChild, {"one", kHostile}, environment));
    ASSERT_TRUE(started);
    // The child may already have ended while its start was awaited: QProcess then has nothing to wait for.
    ASSERT_TRUE(started->state() == QProcess::NotRunning || started->waitForFinished(5000));
    seen = readReport(report);
    EXPECT_EQ(seen["PROCESS_CHILD_VALUE"].toString(), kHostile);
    EXPECT_EQ(seen["arguments"].toArray(), (QJsonArray{"one", kHostile}));

    QStringList logged;
    QObject context;
    QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &context,
                     [&](const logging::LogRecord &record) { logged.append(record.message); }, Qt::DirectConnection);
    QStringList reported;
    ProcessRunner::setFailureReporter([&](const QString &what, const QString &) { reported.append(what); });
    EXPECT_EQ(runTask(ProcessExtend::start(dir.filePath("missing"), {}, environment)), nullptr);
    EXPECT_EQ(runTask(ProcessExtend::run(dir.filePath("missing"), {}, environment)), std::nullopt);
    EXPECT_FALSE(ProcessExtend::shellExecuteExtendSync(kChild, {}, {}));
    ProcessRunner::setFailureReporter({});
    EXPECT_EQ(reported, (QStringList{"ProcessExtend.start missing", "ProcessExtend.run missing"}));
    EXPECT_EQ(logged.filter("not available").size(), 3) << "one refused elevation per failure, and the direct call";
    EXPECT_TRUE(logged.filter(kHostile).isEmpty()) << "values stay out of the log";
}

// Starts and ends are awaited on the process's signals: the caller's event loop keeps turning.
TEST(ProcessWaits, StartsAreAwaitedWithTheLoopTurning)
{
    QTemporaryDir dir;
    QFile notProgram(dir.filePath("not-a-program"));
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.close();
    struct Case {
        const char *name;
        QString program;
        std::chrono::milliseconds limit;
        StartOutcome expected;
    };
    for (const Case &c : {Case{"runs", kChild, 5s, StartOutcome::started},
                          Case{"missing", dir.filePath("missing"), 5s, StartOutcome::failed},
                          Case{"not executable", notProgram.fileName(), 5s, StartOutcome::failed},
                          Case{"no time at all", kChild, 0ms, StartOutcome::timedOut}}) {
        SCOPED_TRACE(c.name);
        QProcess process;
        process.start(c.program, {});
        EXPECT_EQ(runTask(awaitStarted(&process, c.limit)), c.expected);
        process.kill();
        runTask(awaitFinished(&process, 5s));
    }

    // The start of a program that runs for long completes on the loop, not inside the call.
    ScopedEnv sleep("PROCESS_CHILD_SLEEP_MS", "30000");
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    auto starting = ProcessExtend::start(kChild, {}, {});
    EXPECT_FALSE(starting.isReady()) << "the start was waited for in the call";
    std::unique_ptr<QProcess> started = runTask(std::move(starting));
    EXPECT_TRUE(turned);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->state(), QProcess::Running);

    // Let go while running: killed, reaped and deleted without anyone waiting for it.
    const qint64 pid = started->processId();
    QPointer<QProcess> released = started.get();
    killAndRelease(started.release());
    EXPECT_TRUE(waitFor([&] { return !released; }, 10s));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1").arg(pid))) << "not even a zombie is left";
}

TEST(ProcessWaits, AnEndWaitGivesUpAtItsLimitAndWhenTheProcessIsDeleted)
{
    ScopedEnv sleep("PROCESS_CHILD_SLEEP_MS", "30000");
    auto *process = new QProcess;
    process->start(kChild, {});
    ASSERT_EQ(runTask(awaitStarted(process, 5s)), StartOutcome::started);
    EXPECT_FALSE(runTask(awaitFinished(process, 20ms)));
    auto waiting = awaitFinished(process);
    QTimer::singleShot(0, process, [process] { delete process; }); // it kills and reaps its child
    EXPECT_FALSE(runTask(std::move(waiting), 10s)) << "a deleted process is not a finished one";
}
