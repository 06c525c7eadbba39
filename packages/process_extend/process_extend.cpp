#include "process_extend/process_extend.h"

#include "logging/logger.h"
#include "process_extend/process_waits.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QFileInfo>

namespace process_extend {

namespace {

const logging::Logger kLog(QStringLiteral("bloc.area"));
constexpr std::chrono::milliseconds kStartWait{10000};

void logLine(const QString &text)
{
    kLog.warning(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ') + text);
}

// Values stay out of the log: they may carry tokens.
void failed(const QString &operation, const QString &executable, const QString &error)
{
    const QString program = QFileInfo(executable).fileName();
    logLine(operation + QStringLiteral(" failed: ") + program + QStringLiteral(", ") + error);
    ProcessRunner::reportFailure(QStringLiteral("ProcessExtend.") + operation + QStringLiteral(" ") + program, error);
}

} // namespace

QProcessEnvironment ProcessExtend::environmentWith(const Environment &environment)
{
    QProcessEnvironment merged = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        merged.insert(it.key(), it.value());
    }
    return merged;
}

QCoro::Task<std::unique_ptr<QProcess>> ProcessExtend::start(QString executable, QStringList arguments, Environment environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(executable);
    process->setArguments(arguments);
    process->setProcessEnvironment(environmentWith(environment));
    process->start();
    auto starting = awaitStarted(process.get(), timing::scaledGuard(kStartWait));
    const StartOutcome start = co_await std::move(starting);
    if (start != StartOutcome::started) {
        failed(QStringLiteral("start"), executable,
               start == StartOutcome::timedOut ? QStringLiteral("no start within the limit") : process->errorString());
        killAndRelease(process.release()); // one still starting is not waited for here
        (void)shellExecuteExtendSync(executable, arguments, environment);
        co_return std::unique_ptr<QProcess>();
    }
    co_return process;
}

QCoro::Task<std::optional<ProcessRun>> ProcessExtend::run(QString executable, QStringList arguments, Environment environment)
{
    RunOptions options;
    options.environment = environmentWith(environment);
    auto task = ProcessRunner::run(executable, arguments, options);
    std::optional<ProcessRun> result = co_await std::move(task);
    if (!result) {
        failed(QStringLiteral("run"), executable, QStringLiteral("could not be started"));
        (void)shellExecuteExtendSync(executable, arguments, environment);
    }
    co_return result;
}

bool ProcessExtend::shellExecuteExtendSync(const QString &executable, const QStringList &, const Environment &)
{
    logLine(QStringLiteral("shellExecuteExtendSync not available: ") + QFileInfo(executable).fileName());
    return false;
}

} // namespace process_extend
