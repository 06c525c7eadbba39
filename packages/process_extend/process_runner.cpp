#include "process_extend/process_runner.h"

#include "logging/logger.h"
#include "process_extend/process_waits.h"
#include "timing/durations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace process_extend {

namespace {

const logging::Logger kProcessRunnerLog(QStringLiteral("platform.process"));
constexpr std::chrono::milliseconds kRunnerStartWait{10000};
constexpr std::chrono::milliseconds kEndWait{1000};
const QString kMusicBot = QStringLiteral("wendro_music_bot");

std::function<void(const QString &, const QString &)> &failureReporter()
{
    static std::function<void(const QString &, const QString &)> reporter;
    return reporter;
}

// The owner of /proc/<pid>, or -1 when it is gone.
qint64 ownerOf(const QString &procRoot, const QString &pid)
{
    struct stat info {};
    return ::stat(QFile::encodeName(procRoot + QLatin1Char('/') + pid).constData(), &info) == 0 ? qint64(info.st_uid) : -1;
}

QString programNameOf(const QString &procRoot, const QString &pid)
{
    const QString exe = QFileInfo(procRoot + QLatin1Char('/') + pid + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty()) {
        return QFileInfo(exe).fileName();
    }
    // Without access to the link, the first word of the command line.
    QFile cmdline(procRoot + QLatin1Char('/') + pid + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray first = cmdline.read(4096).split('\0').value(0);
    return QFileInfo(QFile::decodeName(first)).fileName();
}

} // namespace

void ProcessRunner::setFailureReporter(std::function<void(const QString &, const QString &)> reporter)
{
    failureReporter() = std::move(reporter);
}

void ProcessRunner::reportFailure(const QString &what, const QString &error)
{
    if (failureReporter()) {
        failureReporter()(what, error);
    }
}

QCoro::Task<std::optional<ProcessRun>> ProcessRunner::run(QString executable, QStringList arguments, RunOptions options)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    if (!options.workingDirectory.isEmpty()) {
        process.setWorkingDirectory(options.workingDirectory);
    }
    if (options.environment) {
        process.setProcessEnvironment(*options.environment);
    }
    if (options.mergeChannels) {
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    // Awaited on the process's own signals: a missing program is known as soon as the loop
    // turns, and a slow start never holds the caller's thread.
    process.start();
    auto starting = awaitStarted(&process, timing::scaledGuard(kRunnerStartWait));
    const StartOutcome start = co_await std::move(starting);
    if (start != StartOutcome::started) {
        process.kill();
        co_return std::nullopt;
    }
    ProcessRun result;
    auto finishing = awaitFinished(&process, options.timeLimit);
    const bool finished = co_await std::move(finishing);
    if (!finished) {
        result.timedOut = true;
        process.kill();
        // A killed child ends at once; the bound only guards against a stuck reap.
        auto ending = awaitFinished(&process, timing::scaledGuard(kEndWait));
        co_await std::move(ending);
    }
    result.exitCode = !result.timedOut && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    if (!options.mergeChannels) {
        result.standardError = process.readAllStandardError();
    }
    co_return result;
}

QCoro::Task<int> ProcessRunner::runAwait(QString executable, QStringList arguments, QString workingDirectory,
                                         std::optional<std::chrono::milliseconds> timeLimit)
{
    RunOptions options;
    options.workingDirectory = workingDirectory;
    options.timeLimit = timeLimit;
    auto task = run(executable, arguments, options);
    const std::optional<ProcessRun> result = co_await std::move(task);
    if (!result) {
        kProcessRunnerLog.warning(QStringLiteral("runAwait: could not start ") + QFileInfo(executable).fileName());
        co_return -1;
    }
    if (result->exitCode != 0) {
        kProcessRunnerLog.warning(QStringLiteral("runAwait: exit code ") + QString::number(result->exitCode) + QStringLiteral(", ")
                     + QString::fromLocal8Bit(result->standardError));
    }
    co_return result->exitCode;
}

QCoro::Task<int> ProcessRunner::runAwait() { co_return 0; }

void ProcessRunner::startDetached(const QString &executable, const QStringList &arguments,
                                  const std::optional<QProcessEnvironment> &environment)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    if (environment) {
        process.setProcessEnvironment(*environment);
    }
    // Detached children must not hold this process's terminal input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        throw std::runtime_error("could not start " + QFileInfo(executable).fileName().toStdString() + ": "
                                 + process.errorString().toStdString());
    }
}

QProcessEnvironment ProcessRunner::restartEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZEPH_DEV_DISABLED_SINGLE_INSTANCED"), QStringLiteral("true"));
    return environment;
}

bool ProcessRunner::relaunch(const QString &executable)
{
    try {
        startDetached(executable, {}, restartEnvironment());
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void ProcessRunner::restart()
{
    (void)relaunch(QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

bool ProcessRunner::isProcessRunning(const QString &procRoot)
{
    const QDir proc(procRoot);
    if (!proc.exists()) {
        const QString error = QStringLiteral("no process list at ") + procRoot;
        kProcessRunnerLog.warning(QStringLiteral("tasklist failed ") + error);
        reportFailure(QStringLiteral("isProcessRunning"), error);
        return false;
    }
    const qint64 self = qint64(::getuid());
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (numeric && ownerOf(procRoot, entry) == self && programNameOf(procRoot, entry) == kMusicBot) {
            return true;
        }
    }
    return false;
}

bool ProcessRunner::taskKill(qint64 pid, const QString &procRoot)
{
    if (pid <= 1 || pid == QCoreApplication::applicationPid() || ownerOf(procRoot, QString::number(pid)) != qint64(::getuid())) {
        return false;
    }
    return ::kill(pid_t(pid), SIGKILL) == 0;
}

} // namespace process_extend
