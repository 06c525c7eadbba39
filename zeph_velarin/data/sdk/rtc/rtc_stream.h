#pragma once

#include "data/sdk/rtc/rtc_mixin.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace zeph {

/// A listening view of one of an engine's streams: each listener gets the events published
/// while it is connected, queued on its context's thread (never inside the publication).
template <class T>
class RtcStream {
public:
    using Signal = void (RTCMixin::*)(const T &);

    RtcStream(RTCMixin *engine, Signal signal)
        : m_engine(engine)
        , m_signal(signal)
    {
    }

    /// Calls `onEvent` with every later event until `context` is destroyed or the connection
    /// is dropped.
    template <class F>
    QMetaObject::Connection listen(const QObject *context, F &&onEvent) const
    {
        return QObject::connect(m_engine.data(), m_signal, context, std::forward<F>(onEvent), Qt::QueuedConnection);
    }

private:
    QPointer<RTCMixin> m_engine;
    Signal m_signal;
};

} // namespace zeph
