#include "electron_webview_runner/runner_channel.h"

#include "electron_webview_runner/webview_runner_event.h"

namespace webview_runner {

namespace {
// A runner that never proves itself must not make the application hold messages forever.
constexpr qsizetype kMaxPending = 64;
} // namespace

RunnerChannel::RunnerChannel(QString token, QObject *parent)
    : QObject(parent), m_token(std::move(token))
{
}

void RunnerChannel::send(const QString &text)
{
    switch (m_state) {
    case Gate::open:
        writeText(text);
        break;
    case Gate::waiting:
        if (m_pending.size() < kMaxPending) {
            m_pending.append(text);
        }
        break;
    case Gate::rejected:
        break;
    }
}

void RunnerChannel::handleIncoming(const QByteArray &utf8)
{
    switch (m_state) {
    case Gate::open:
        emit textReceived(QString::fromUtf8(utf8));
        return;
    case Gate::rejected:
        return;
    case Gate::waiting:
        break;
    }
    if (!carriesToken(utf8, m_token)) {
        m_state = Gate::rejected;
        m_pending.clear();
        emit authenticatedChanged(false);
        return;
    }
    m_state = Gate::open;
    const QStringList pending = std::exchange(m_pending, {});
    for (const auto &text : pending) {
        writeText(text);
    }
    emit authenticatedChanged(true);
}

} // namespace webview_runner
