#pragma once

#include "input_hook/event_channel.h"

#include <QList>
#include <QVariantList>

namespace input_hook {

/// A test double of a native event channel: replays given lists to whoever listens and
/// records the listen arguments.
class FakeEventChannel final : public EventChannel {
public:
    explicit FakeEventChannel(QString name);

    /// Sends one event (nothing arrives when nobody listens).
    void send(const QVariant &event) { sendEvent(event); }
    /// Sends each item as one event.
    void replay(const QVariantList &events);
    void fail(const QString &message);

    [[nodiscard]] const QVariantList &listenArguments() const { return m_arguments; }
    [[nodiscard]] int cancelCount() const { return m_cancels; }

protected:
    void listenStarted(const QVariant &argument) override;
    void listenEnded() override;

private:
    QVariantList m_arguments;
    int m_cancels = 0;
};

} // namespace input_hook
