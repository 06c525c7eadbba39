#include "electron_webview_runner/electron_webview_runner.h"

#include "electron_webview_runner/file_ipc.h"
#include "electron_webview_runner/websocket_ipc.h"
#include "logging/logger.h"
#include "process_extend/process_waits.h"
#include "timing/durations.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <qcoro/qcorotimer.h>

#include <QDeadlineTimer>
#include <algorithm>

#include <array>

namespace webview_runner {

namespace {

using namespace std::chrono_literals;
using Json = json_qt::Json;

logging::Logger runnerLog()
{
    return logging::Logger(QStringLiteral("webview"));
}

// 128 random bits: the runner proves with them that it is the process we started.
QString newToken()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}

void logOutput(qint64 pid, const QByteArray &bytes, const char *stream)
{
    for (const auto &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const QString text = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (!text.isEmpty()) {
            runnerLog().warning(QStringLiteral("process(%1) %2: ").arg(pid).arg(QLatin1String(stream)) + text);
        }
    }
}

// Result addresses carry one-time tickets and sign-in codes in their query: keep them out of logs.
Json withoutQueries(Json data)
{
    if (data.is_object()) {
        const auto url = data.find("url");
        if (url != data.end() && url->is_string()) {
            *url = QUrl(QString::fromStdString(url->get<std::string>())).toString(QUrl::RemoveQuery).toStdString();
        }
    }
    return data;
}

} // namespace

ElectronWebviewRunner::ElectronWebviewRunner(QObject *parent)
    : QObject(parent)
{
}

ElectronWebviewRunner::~ElectronWebviewRunner()
{
    closeChannel();
    // Killed and let go: each is deleted once it has ended, never waited for on this thread.
    for (const auto &process : m_started) {
        if (process) {
            process->disconnect(this);
            process_extend::killAndRelease(process);
        }
    }
}

void ElectronWebviewRunner::init(const QString &executablePath)
{
    m_executablePath = executablePath;
    QString normalized = executablePath;
    normalized.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype cut = normalized.lastIndexOf(QLatin1Char('\\'));
    m_executableName = cut < 0 ? QString() : normalized.mid(cut + 1);
}

QCoro::Task<WebviewPrepareResult> ElectronWebviewRunner::prepare(QString folder, int port, QString crashDumpPath,
                                                                 QString logsPath)
{
    QPointer<ElectronWebviewRunner> self = this;
    const RunnerId runner = ++m_runnerId;
    // The previous runner's channel goes now: a file channel would otherwise go on reading the
    // exchange file this start resets and the new runner writes, handing its lines out as the
    // old runner's events.
    closeChannel();

    const QString socketToken = newToken();
    QProcessEnvironment socketMode;
    socketMode.insert(QStringLiteral("WR_WEBSOCKET_PORT"), QString::number(port));
    socketMode.insert(QStringLiteral("WR_WEBVIEW_SENTRY_DSN"), m_dsn);
    socketMode.insert(QStringLiteral("WR_LOGS_PATH"), logsPath);
    socketMode.insert(QStringLiteral("WR_DEFAULT_URL"), QStringLiteral("none"));
    socketMode.insert(QStringLiteral("WR_CRASH_DUMP_PATH"), crashDumpPath);
    socketMode.insert(QString::fromLatin1(kTokenVariable), socketToken);
    auto startingSocketMode = runProcess(socketMode);
    QPointer<QProcess> socketProcess = co_await std::move(startingSocketMode);
    if (!self) {
        co_return WebviewPrepareResult::failed;
    }

    auto connecting = WebsocketIPC::connect(port, socketToken, timing::scaledGuard(m_connectDeadline));
    std::unique_ptr<WebsocketIPC> socket = co_await std::move(connecting);
    if (!self) {
        co_return WebviewPrepareResult::failed;
    }
    if (socket) {
        m_process = socketProcess;
        forwardEvents(socket.get(), runner);
        adoptChannel(socket.release());
        co_return WebviewPrepareResult::websocketIpcSuccess;
    }

    if (socketProcess) {
        endProcess(socketProcess);
    }
    runnerLog().warning(QStringLiteral("start file mapping"));
    const QString outgoing = QDir(folder).filePath(QStringLiteral("fromDartToNode.txt"));
    const QString incoming = QDir(folder).filePath(QStringLiteral("fromNodeToDart.txt"));
    const QString fileToken = newToken();
    auto *files = new FileIpc(fileToken, this);
    if (!files->init(outgoing, incoming)) {
        delete files;
        co_return WebviewPrepareResult::failed;
    }
    // Heard from now on: the runner may write its first lines before its start is seen here.
    forwardEvents(files, runner);
    QProcessEnvironment fileMode;
    fileMode.insert(QStringLiteral("WR_ENABLED_FILE"), QStringLiteral("true"));
    fileMode.insert(QStringLiteral("WR_ENABLED_WEBSOCKET"), QStringLiteral("false"));
    fileMode.insert(QStringLiteral("WR_DART_TO_NODE"), outgoing);
    fileMode.insert(QStringLiteral("WR_NODE_TO_DART"), incoming);
    fileMode.insert(QStringLiteral("WR_LOGS_PATH"), logsPath);
    fileMode.insert(QStringLiteral("WR_DEFAULT_URL"), QStringLiteral("none"));
    fileMode.insert(QStringLiteral("WR_CRASH_DUMP_PATH"), crashDumpPath);
    fileMode.insert(QString::fromLatin1(kTokenVariable), fileToken);
    auto startingFileMode = runProcess(fileMode);
    QProcess *fileProcess = co_await std::move(startingFileMode);
    if (!self) {
        co_return WebviewPrepareResult::failed; // the files went with it
    }
    if (fileProcess == nullptr) {
        delete files; // no runner will ever answer on them
        co_return WebviewPrepareResult::failed;
    }
    m_process = fileProcess;
    adoptChannel(files);
    co_return WebviewPrepareResult::fileIpcSuccess;
}

QCoro::Task<QProcess *> ElectronWebviewRunner::runProcess(QProcessEnvironment variables)
{
    auto *process = new QProcess(this);
    process->setProgram(m_executablePath);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The token and the channel settings of this start win over anything inherited.
    for (const auto &name : m_extraEnvironment.keys()) {
        environment.insert(name, m_extraEnvironment.value(name));
    }
    for (const auto &name : variables.keys()) {
        environment.insert(name, variables.value(name));
    }
    process->setProcessEnvironment(environment);
    process->start();
    QPointer<ElectronWebviewRunner> self = this;
    auto starting = process_extend::awaitStarted(process, timing::scaledGuard(5s));
    const process_extend::StartOutcome start = co_await std::move(starting);
    if (start == process_extend::StartOutcome::gone || !self) {
        co_return nullptr; // went with this client
    }
    if (start != process_extend::StartOutcome::started) {
        runnerLog().warning(QStringLiteral("run failed ") + m_executablePath + QStringLiteral(": ")
                      + (start == process_extend::StartOutcome::timedOut ? QStringLiteral("no start within the limit")
                                                                        : process->errorString()));
        process_extend::killAndRelease(process);
        co_return nullptr;
    }
    const qint64 pid = process->processId();
    runnerLog().warning(QStringLiteral("run await %1 ").arg(pid) + m_executablePath);
    QObject::connect(process, &QProcess::readyReadStandardOutput, this,
                     [process, pid] { logOutput(pid, process->readAllStandardOutput(), "stdout"); });
    QObject::connect(process, &QProcess::readyReadStandardError, this,
                     [process, pid] { logOutput(pid, process->readAllStandardError(), "stderr"); });
    QObject::connect(process, &QProcess::finished, this, [process, pid](int code) {
        runnerLog().warning(QStringLiteral("exit  %1 exit code: %2").arg(pid).arg(code));
        process->deleteLater();
    });
    m_started.removeAll(nullptr);
    m_started.append(process);
    co_return process;
}

void ElectronWebviewRunner::endProcess(QProcess *process)
{
    if (process != nullptr && process->state() != QProcess::NotRunning) {
        process->kill();
    }
}

void ElectronWebviewRunner::forwardEvents(RunnerChannel *channel, RunnerId runner)
{
    QObject::connect(channel, &RunnerChannel::textReceived, this, [this, runner](const QString &text) {
        auto event = WebviewRunnerEvent::parse(text.toUtf8());
        if (!event) {
            runnerLog().warning(QStringLiteral("dropped message ") + text.left(200));
            return;
        }
        emit eventReceived(runner, *event);
    });
}

void ElectronWebviewRunner::adoptChannel(RunnerChannel *channel)
{
    closeChannel();
    channel->setParent(this);
    m_channel = channel;
}

void ElectronWebviewRunner::closeChannel()
{
    if (m_channel) {
        RunnerChannel *channel = m_channel;
        m_channel = nullptr;
        channel->disconnect(this);
        channel->close();
        channel->deleteLater();
    }
}

void ElectronWebviewRunner::sendEvent(WebviewRunnerEventType type, const Json &data)
{
    if (!m_channel) {
        return;
    }
    m_channel->send(WebviewRunnerEvent{type, data}.toText());
}

void ElectronWebviewRunner::createWindow(const WindowOptions &options)
{
    if (!m_channel) {
        return;
    }
    Json data = Json::object();
    data["url"] = options.url;
    data["top"] = options.top;
    data["height"] = options.height;
    data["width"] = options.width;
    data["left"] = options.left;
    data["minimizable"] = false;
    data["skipTaskbar"] = false;
    data["alwaysOnTop"] = true;
    data["frame"] = options.frame;
    data["titleBarHeight"] = 16;
    data["titleBarColor"] = options.titleBarColor;
    data["titleBarSymbolColor"] = "#DCDCDC";
    data["zoomFactor"] = 1.0;
    sendEvent(WebviewRunnerEventType::createWindow, data);
}

void ElectronWebviewRunner::hideWindow()
{
    sendEvent(WebviewRunnerEventType::hideWindow);
    endProcess(m_process);
    m_process = nullptr;
}

void ElectronWebviewRunner::close()
{
    for (auto &[key, connection] : m_urlCallbacks) {
        QObject::disconnect(connection);
    }
    m_urlCallbacks.clear();
    sendEvent(WebviewRunnerEventType::close);
    QPointer<QProcess> process = m_process;
    m_process = nullptr;
    QTimer::singleShot(timing::scaled(300ms), this, [this, process] { endProcess(process); });
    closeChannel();
}

QCoro::Task<int> ElectronWebviewRunner::killOwnProcesses()
{
    QList<QPointer<QProcess>> running;
    for (const auto &process : m_started) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            running.append(process);
        }
    }
    // Polled rather than awaited on `finished`: a process may be deleted while we wait.
    const QDeadlineTimer until(timing::scaledGuard(5s));
    auto anyRunning = [&running] {
        return std::any_of(running.begin(), running.end(),
                           [](const QPointer<QProcess> &process) { return process && process->state() != QProcess::NotRunning; });
    };
    while (anyRunning() && !until.hasExpired()) {
        co_await QCoro::sleepFor(10ms);
    }
    co_return anyRunning() ? 1 : 0;
}

QCoro::Task<> ElectronWebviewRunner::killAllInstance()
{
    QPointer<ElectronWebviewRunner> self = this;
    int code = 0;
    if (m_killHook) {
        auto killing = m_killHook(m_executableName);
        code = co_await std::move(killing);
    } else {
        auto killing = killOwnProcesses();
        code = co_await std::move(killing);
    }
    runnerLog().warning(QStringLiteral("kill result %1").arg(code));
    if (self) {
        self->m_process = nullptr;
    }
}

void ElectronWebviewRunner::addUrlWillChangeCallback(const void *key, UrlCallback callback)
{
    removeUrlWillChangeCallback(key);
    m_urlCallbacks[key] = QObject::connect(
        this, &ElectronWebviewRunner::eventReceived, this,
        [callback = std::move(callback)](quint64 runner, const WebviewRunnerEvent &event) {
            runnerLog().warning(QStringLiteral("stream ") + toString(event.type) + QStringLiteral(" ")
                          + json_qt::dump(withoutQueries(event.data)));
            if (event.type != WebviewRunnerEventType::urlWillChange) {
                return;
            }
            const auto url = event.data.find("url");
            if (url != event.data.end() && url->is_string()) {
                callback(runner, QString::fromStdString(url->get<std::string>()));
            }
        });
}

void ElectronWebviewRunner::removeUrlWillChangeCallback(const void *key)
{
    const auto found = m_urlCallbacks.find(key);
    if (found != m_urlCallbacks.end()) {
        QObject::disconnect(found->second);
        m_urlCallbacks.erase(found);
    }
}

} // namespace webview_runner
