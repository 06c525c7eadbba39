#pragma once

#include "data/sdk/im/bridge_runtime.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace zeph {

namespace detail {
/// The parts of a stream that a subscription controls.
class StreamControl {
public:
    virtual ~StreamControl() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void cancel() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};
} // namespace detail

/// The handle of a stream listener: pause (replies wait, in order), resume, cancel (closes
/// the reply port; later replies are dropped).
class StreamSubscription {
public:
    StreamSubscription() = default;
    explicit StreamSubscription(std::shared_ptr<detail::StreamControl> control) : m_control(std::move(control)) {}
    void pause() { if (m_control) m_control->pause(); }
    void resume() { if (m_control) m_control->resume(); }
    void cancel() { if (m_control) m_control->cancel(); }
    [[nodiscard]] bool isActive() const { return m_control && m_control->isActive(); }

private:
    std::shared_ptr<detail::StreamControl> m_control;
};

/// A single-subscription stream of engine events. Nothing reaches the library until it is
/// listened to; each event reply becomes one event; a close reply ends it normally; an error,
/// a panic or an undecodable reply ends it with that error.
template <class E>
class EngineStream {
public:
    using OnEvent = std::function<void(const E &)>;
    using OnError = std::function<void(std::exception_ptr)>;
    using OnDone = std::function<void()>;

    explicit EngineStream(EngineTask<E> task) : m_state(std::make_shared<State>(std::move(task))) {}

    /// Starts the stream. `context` ends the subscription when it is destroyed. A second
    /// listen is refused with std::logic_error.
    StreamSubscription listen(QObject *context, OnEvent onEvent, OnError onError = {}, OnDone onDone = {})
    {
        m_state->start(context, std::move(onEvent), std::move(onError), std::move(onDone));
        return StreamSubscription(m_state);
    }

private:
    class State final : public detail::StreamControl, public std::enable_shared_from_this<State> {
    public:
        explicit State(EngineTask<E> task) : m_task(std::move(task)) {}
        ~State() override { cancel(); }

        void start(QObject *context, OnEvent onEvent, OnError onError, OnDone onDone)
        {
            if (m_listened) {
                throw std::logic_error("an engine stream can be listened to only once");
            }
            m_listened = true;
            m_active = true;
            m_onEvent = std::move(onEvent);
            m_onError = std::move(onError);
            m_onDone = std::move(onDone);
            std::weak_ptr<State> weak = this->shared_from_this();
            if (context != nullptr) {
                m_contextConnection = QObject::connect(context, &QObject::destroyed, [weak] {
                    if (auto self = weak.lock()) {
                        self->cancel();
                    }
                });
            }
            static QHash<QString, int> counters; // port names are for debugging only
            const QString base = QString::fromLatin1(m_task.meta->name);
            const QString name = QStringLiteral("%1_%2").arg(base).arg(counters[base]++);
            // The open port keeps the stream alive until it ends or is cancelled, so a listener
            // that drops its subscription handle still gets its events.
            m_port = BridgeRuntime::instance().openPort(name, [self = this->shared_from_this()](WireValue message) {
                self->arrive(std::move(message));
            }, false);
            try {
                m_task.callNative(m_port);
            } catch (...) {
                finish(std::current_exception());
            }
        }

        void pause() override { m_paused = true; }

        void resume() override
        {
            m_paused = false;
            auto keep = this->shared_from_this();
            while (m_active && !m_paused && !m_buffer.empty()) {
                WireValue next = std::move(m_buffer.front());
                m_buffer.pop_front();
                process(next);
            }
        }

        void cancel() override
        {
            if (!m_active) {
                return;
            }
            m_active = false;
            m_buffer.clear();
            closePort();
        }

        [[nodiscard]] bool isActive() const override { return m_active; }

    private:
        void arrive(WireValue message)
        {
            if (!m_active) {
                return;
            }
            if (m_paused || !m_buffer.empty()) {
                m_buffer.push_back(std::move(message));
                return;
            }
            auto keep = this->shared_from_this();
            process(message);
        }

        void process(const WireValue &message)
        {
            try {
                bool closed = false;
                const WireValue &payload = replyPayload(message, m_task.parseError, closed);
                if (closed) {
                    finish(nullptr);
                    return;
                }
                E event = m_task.parseSuccess(payload);
                if (m_onEvent) {
                    m_onEvent(event);
                }
            } catch (...) {
                finish(std::current_exception());
            }
        }

        void finish(std::exception_ptr error)
        {
            if (!m_active) {
                return;
            }
            m_active = false;
            m_buffer.clear();
            closePort();
            if (error && m_onError) {
                m_onError(error);
            }
            if (m_onDone) {
                m_onDone();
            }
        }

        void closePort()
        {
            if (m_port != 0) {
                BridgeRuntime::instance().closePort(std::exchange(m_port, 0));
            }
            QObject::disconnect(m_contextConnection);
        }

        EngineTask<E> m_task;
        OnEvent m_onEvent;
        OnError m_onError;
        OnDone m_onDone;
        QMetaObject::Connection m_contextConnection;
        std::deque<WireValue> m_buffer;
        qint64 m_port = 0;
        bool m_listened = false;
        bool m_active = false;
        bool m_paused = false;
    };

    std::shared_ptr<State> m_state;
};

} // namespace zeph
