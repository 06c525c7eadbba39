#include "input_hook/fake_event_channel.h"

namespace input_hook {

FakeEventChannel::FakeEventChannel(QString name)
    : EventChannel(std::move(name))
{
}

void FakeEventChannel::replay(const QVariantList &events)
{
    for (const QVariant &event : events) {
        sendEvent(event);
    }
}

void FakeEventChannel::fail(const QString &message) { sendError(message); }

void FakeEventChannel::listenStarted(const QVariant &argument) { m_arguments.append(argument); }

void FakeEventChannel::listenEnded() { ++m_cancels; }

} // namespace input_hook
