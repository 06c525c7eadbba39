#include "etc/network/network_tools.h"

#include "logging/logger.h"
#include "process_extend/process_runner.h"
#include "timing/durations.h"

#include <QRegularExpression>
#include <QStandardPaths>


#include <algorithm>
#include <stdexcept>

namespace zeph {

namespace {

using namespace std::chrono_literals;

const logging::Logger kNetworkToolsLog(QStringLiteral("platform.network"));

struct ProcessOutput {
    bool ran = false;
    int exitCode = -1;
    QString output;
};

QCoro::Task<ProcessOutput> run(QString program, QStringList arguments, std::chrono::milliseconds timeout)
{
    ProcessOutput result;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        co_return result;
    }
    process_extend::RunOptions options;
    options.mergeChannels = true;
    options.timeLimit = timeout;
    auto task = process_extend::ProcessRunner::run(path, arguments, options);
    const std::optional<process_extend::ProcessRun> finished = co_await std::move(task);
    if (!finished) {
        co_return result;
    }
    result.ran = true;
    result.exitCode = finished->exitCode;
    result.output = QString::fromLocal8Bit(finished->standardOutput);
    co_return result;
}

} // namespace

NetworkTools::~NetworkTools() = default;

bool SystemNetworkTools::isSafeHost(const QString &host)
{
    // Anchored to the very end: a plain "$" would also accept a host followed by a newline.
    static const QRegularExpression allowed(QRegularExpression::anchoredPattern(QStringLiteral(R"([A-Za-z0-9.:\[\]_-]+)")));
    return !host.isEmpty() && !host.startsWith(QLatin1Char('-')) && allowed.match(host).hasMatch();
}

PingRun SystemNetworkTools::parsePingOutput(const QString &output, int exitCode)
{
    PingRun run;
    bool inSummary = false;
    QStringList summary;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("---"))) {
            inSummary = true;
        }
        if (inSummary) {
            summary.append(line.trimmed());
            continue;
        }
        if (!line.contains(QStringLiteral("icmp_seq"))) {
            continue;
        }
        if (line.contains(QStringLiteral("bytes from")) && !line.contains(QStringLiteral("Unreachable"))) {
            run.replies.append({line.trimmed(), {}});
        } else {
            run.replies.append({line.trimmed(), line.trimmed()});
        }
    }
    run.summary = summary.join(QLatin1Char(' '));
    if (exitCode != 0 && std::all_of(run.replies.cbegin(), run.replies.cend(), [](const PingReply &r) { return r.error.isEmpty(); })) {
        run.replies.append({{}, QStringLiteral("ping exited with %1").arg(exitCode)});
    }
    return run;
}

QCoro::Task<std::optional<PingRun>> SystemNetworkTools::ping(QString host, int count)
{
    if (!isSafeHost(host)) {
        kNetworkToolsLog.warning(QStringLiteral("ping: refused host ") + host);
        co_return std::nullopt;
    }
    const int replies = std::max(1, count);
    // Coroutine arguments are built first: GCC 12 mishandles braced lists inside co_await.
    const QStringList arguments = {QStringLiteral("-n"), QStringLiteral("-O"), QStringLiteral("-c"),
                                   QString::number(replies), QStringLiteral("-W"), QStringLiteral("2"), host};
    const ProcessOutput out = co_await run(QStringLiteral("ping"), arguments,
                                           timing::scaled(std::chrono::milliseconds(replies * 3000 + 2000)));
    if (!out.ran) {
        kNetworkToolsLog.warning(QStringLiteral("ping: no ping program could be run"));
        co_return std::nullopt;
    }
    co_return parsePingOutput(out.output, out.exitCode);
}

QCoro::Task<QString> SystemNetworkTools::traceRoute(QString host)
{
    if (!isSafeHost(host)) {
        throw std::runtime_error("refused host " + host.toStdString());
    }
    const QStringList tracerouteArguments = {QStringLiteral("-n"), QStringLiteral("-q"), QStringLiteral("1"),
                                             QStringLiteral("-w"), QStringLiteral("2"), QStringLiteral("-m"),
                                             QStringLiteral("20"), host};
    ProcessOutput out = co_await run(QStringLiteral("traceroute"), tracerouteArguments, timing::scaled(90s));
    if (!out.ran) {
        const QStringList tracepathArguments = {QStringLiteral("-n"), QStringLiteral("-m"), QStringLiteral("20"), host};
        out = co_await run(QStringLiteral("tracepath"), tracepathArguments, timing::scaled(90s));
    }
    if (!out.ran) {
        kNetworkToolsLog.warning(QStringLiteral("route trace: neither traceroute nor tracepath could be run"));
        throw std::runtime_error("no route-trace program (traceroute, tracepath) could be run");
    }
    co_return out.output;
}

} // namespace zeph
