#include "input_hook/event_channel.h"

namespace input_hook {

EventChannel::EventChannel(QString name)
    : m_name(std::move(name))
{
}

EventChannel::~EventChannel() = default;

quint64 EventChannel::listen(const QVariant &argument, ChannelSink sink)
{
    m_sink = std::make_shared<const ChannelSink>(std::move(sink));
    ++m_ticket;
    listenStarted(argument);
    return m_ticket;
}

void EventChannel::cancel(quint64 ticket)
{
    if (m_sink == nullptr || ticket != m_ticket) {
        return;
    }
    m_sink.reset();
    listenEnded();
}

void EventChannel::sendEvent(const QVariant &event)
{
    // Held by a copy: the listener may cancel or listen again from inside its callback.
    const auto sink = m_sink;
    if (sink != nullptr && sink->onEvent) {
        sink->onEvent(event);
    }
}

void EventChannel::sendError(const QString &message)
{
    const auto sink = m_sink;
    if (sink != nullptr && sink->onError) {
        sink->onError(message);
    }
}

} // namespace input_hook
