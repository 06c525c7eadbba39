#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace input_hook {

/// Where a channel's events go: one listener at a time.
struct ChannelSink {
    std::function<void(const QVariant &event)> onEvent;
    std::function<void(const QString &message)> onError;
};

/// A named stream of events from the native side to the application, touched only on the
/// UI thread. A new listen replaces the previous listener (the last listen wins); a cancel
/// stops the channel's events. Subclasses are the native sides (or test doubles): they are
/// told when listening starts and ends and push events through `sendEvent`/`sendError`.
class EventChannel {
public:
    explicit EventChannel(QString name);
    virtual ~EventChannel();
    EventChannel(const EventChannel &) = delete;
    EventChannel &operator=(const EventChannel &) = delete;

    [[nodiscard]] const QString &name() const { return m_name; }

    /// Starts delivering to `sink`, replacing any earlier listener; returns this listen's ticket.
    quint64 listen(const QVariant &argument, ChannelSink sink);
    /// Ends the listen with `ticket`; a ticket that a later listen replaced does nothing, so a
    /// stale subscription cannot silence its successor.
    void cancel(quint64 ticket);
    [[nodiscard]] bool isListened() const { return m_sink != nullptr; }
    /// The ticket of the current listen, 0 when nobody listens.
    [[nodiscard]] quint64 currentTicket() const { return m_sink ? m_ticket : 0; }

protected:
    /// To the current listener, if any.
    void sendEvent(const QVariant &event);
    void sendError(const QString &message);

    virtual void listenStarted(const QVariant &argument) { Q_UNUSED(argument) }
    virtual void listenEnded() {}

private:
    QString m_name;
    std::shared_ptr<const ChannelSink> m_sink;
    quint64 m_ticket = 0;
};

} // namespace input_hook
