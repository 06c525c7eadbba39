#pragma once

#include "electron_webview_runner/runner_channel.h"
#include "electron_webview_runner/webview_runner_event.h"

#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <map>

class QProcess;

namespace webview_runner {


/// The application's client of the web-view runner program: starts it, opens the exchange
/// channel (WebSocket first, then the two files), sends window commands and turns the runner's
/// messages into events. Every start gets a new runner id and a new channel token; events and
/// url callbacks name the runner they came from, so a flow can ignore every other runner.
class ElectronWebviewRunner : public QObject {
    Q_OBJECT
public:
    using RunnerId = quint64;
    using UrlCallback = std::function<void(RunnerId runner, const QString &url)>;
    /// Ends the runner processes named `imageName` that this user may end; completes with an
    /// exit code. Without one, the client ends the processes it started itself.
    using KillHook = std::function<QCoro::Task<int>(QString imageName)>;

    struct WindowOptions {
        int height = 0;
        int left = 0;
        int top = 0;
        QString url;
        int width = 0;
        bool frame = false;
        QString titleBarColor = QStringLiteral("#141414");
    };

    explicit ElectronWebviewRunner(QObject *parent = nullptr);
    ~ElectronWebviewRunner() override;

    /// Sets the program; its name is the last component of the path split on "\" (or "/").
    void init(const QString &executablePath);
    [[nodiscard]] QString executablePath() const { return m_executablePath; }
    [[nodiscard]] QString executableName() const { return m_executableName; }

    /// Starts a runner and opens its channel: WebSocket on `port`, else the two files in `folder`.
    QCoro::Task<WebviewPrepareResult> prepare(QString folder, int port, QString crashDumpPath, QString logsPath);

    /// Sends CREATE_WINDOW on the current channel (nothing without one).
    void createWindow(const WindowOptions &options);
    /// Sends HIDE_WINDOW and ends the process at once; the channel stays.
    void hideWindow();
    /// Drops every url callback, sends CLOSE, closes the channel and ends the process 300 ms later.
    void close();
    /// Ends every runner process by image name through the kill hook.
    QCoro::Task<> killAllInstance();

    /// `key` names the registration: registering a key again replaces it.
    void addUrlWillChangeCallback(const void *key, UrlCallback callback);
    void removeUrlWillChangeCallback(const void *key);
    [[nodiscard]] int urlCallbackCount() const { return int(m_urlCallbacks.size()); }

    /// The runner started by the last `prepare` (0 before any).
    [[nodiscard]] RunnerId currentRunner() const { return m_runnerId; }
    [[nodiscard]] bool hasChannel() const { return m_channel != nullptr; }
    [[nodiscard]] QProcess *process() const { return m_process; }

    void setErrorReportingDsn(const QString &dsn) { m_dsn = dsn; }
    void setKillHook(KillHook hook) { m_killHook = std::move(hook); }
    /// How long `prepare` keeps trying the WebSocket (scaled as a dead-peer guard).
    void setConnectDeadline(std::chrono::milliseconds deadline) { m_connectDeadline = deadline; }
    /// Variables added for every start (tests drive the stand-in runner with them).
    void setExtraEnvironment(const QProcessEnvironment &environment) { m_extraEnvironment = environment; }

signals:
    /// Every message of the current runner that parses into an event.
    void eventReceived(quint64 runner, const webview_runner::WebviewRunnerEvent &event);

private:
    /// Starts a runner process and awaits its start; null when it did not start.
    QCoro::Task<QProcess *> runProcess(QProcessEnvironment variables);
    void endProcess(QProcess *process);
    void sendEvent(WebviewRunnerEventType type, const json_qt::Json &data = json_qt::Json::object());
    /// Passes the channel's messages on as the runner's events, from the moment it exists.
    void forwardEvents(RunnerChannel *channel, RunnerId runner);
    void adoptChannel(RunnerChannel *channel);
    void closeChannel();
    QCoro::Task<int> killOwnProcesses();

    QString m_executablePath;
    QString m_executableName;
    QString m_dsn;
    QPointer<RunnerChannel> m_channel;
    QPointer<QProcess> m_process;
    QList<QPointer<QProcess>> m_started;
    RunnerId m_runnerId = 0;
    std::map<const void *, QMetaObject::Connection> m_urlCallbacks;
    KillHook m_killHook;
    std::chrono::milliseconds m_connectDeadline{5000};
    QProcessEnvironment m_extraEnvironment;
};

} // namespace webview_runner
