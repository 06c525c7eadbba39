#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace webview_runner {

/// An open exchange channel to one runner. Nothing is sent and nothing is handed on until the
/// runner's first message has carried the per-start token: texts sent earlier wait, and a first
/// message without the token closes the gate for good (`rejected`).
class RunnerChannel : public QObject {
    Q_OBJECT
public:
    RunnerChannel(QString token, QObject *parent = nullptr);

    /// Sends one message text (queued until the runner has proved itself).
    void send(const QString &text);
    virtual void close() = 0;

    [[nodiscard]] bool authenticated() const { return m_state == Gate::open; }
    [[nodiscard]] bool rejected() const { return m_state == Gate::rejected; }

signals:
    /// One message from the runner, after the token message.
    void textReceived(const QString &text);
    void authenticatedChanged(bool open);

protected:
    /// Every complete message the transport read, in order.
    void handleIncoming(const QByteArray &utf8);
    /// Puts one message on the transport.
    virtual void writeText(const QString &text) = 0;

private:
    enum class Gate { waiting, open, rejected };
    QString m_token;
    Gate m_state = Gate::waiting;
    QStringList m_pending;
};

} // namespace webview_runner
