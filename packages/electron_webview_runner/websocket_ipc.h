#pragma once

#include "electron_webview_runner/runner_channel.h"

#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

class QWebSocket;

namespace webview_runner {

/// The WebSocket channel: the runner listens on 127.0.0.1, the application connects.
class WebsocketIPC final : public RunnerChannel {
    Q_OBJECT
public:
    explicit WebsocketIPC(QString token, QObject *parent = nullptr);
    ~WebsocketIPC() override;

    /// Tries every 200 ms (scaled) until `deadline` to open ws://127.0.0.1:<port> and receive the
    /// token message; a peer that answers without the token is dropped and the next try follows.
    /// None when no try succeeded in time.
    [[nodiscard]] static QCoro::Task<std::unique_ptr<WebsocketIPC>> connect(int port, QString token,
                                                                            std::chrono::milliseconds deadline);

    void close() override;
    [[nodiscard]] bool isOpen() const;

signals:
    /// One try ended: true when the runner proved itself, false on a refusal, error or wrong peer.
    void attemptSettled(bool ok);

protected:
    void writeText(const QString &text) override;

private:
    void open(const QUrl &url);

    QPointer<QWebSocket> m_socket;
};

} // namespace webview_runner
