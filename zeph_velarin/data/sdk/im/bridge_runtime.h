#pragma once

#include "data/sdk/im/engine_error.h"
#include "data/sdk/im/wire_value.h"

#include <QHash>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace zeph {

extern "C" {
/// The object format in which the library posts values (kind 0 null, 1 bool, 2 int, 3 UTF-8
/// text, 4 list); the host copies it during the post call.
struct BridgeObject {
    int32_t kind;
    union {
        bool asBool;
        int64_t asInt;
        struct {
            const char *data;
            int64_t length;
        } asText;
        struct {
            BridgeObject **items;
            int64_t length;
        } asList;
    } value;
};
using PostObjectFn = bool (*)(int64_t port, BridgeObject *object);
}

/// The constant description of one engine operation.
struct EngineTaskMeta {
    const char *name;
    std::vector<const char *> argNames;
};

using ErrorDecoder = std::exception_ptr (*)(const WireValue &payload);

/// One request handed to the run time: the native call (given the reply port) and decoders.
template <class T>
struct EngineTask {
    const EngineTaskMeta *meta;
    std::function<void(qint64 port)> callNative;
    T (*parseSuccess)(const WireValue &payload);
    ErrorDecoder parseError; // null for operations without an error decoder
};

/// The payload of a success reply; throws the failure of any other reply. `closed` is set for
/// a close-stream reply (the return value is then unusable).
const WireValue &replyPayload(const WireValue &reply, ErrorDecoder parseError, bool &closed);

/// Reply ports: numbers handed to the library, which posts answers to them from its own
/// threads; every posted message is delivered on the UI thread in the order its port got it.
class BridgeRuntime final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(WireValue message)>;

    static BridgeRuntime &instance();

    /// Opens a port on the UI thread; a one-shot port closes itself before its first delivery.
    qint64 openPort(const QString &name, Handler handler, bool oneShot);
    /// Closes a port; messages still queued for it are dropped.
    void closePort(qint64 port);
    [[nodiscard]] int openPortCount() const;
    [[nodiscard]] QStringList openPortNames() const;

    /// The function handed to the library; callable from any thread.
    static bool postObject(int64_t port, BridgeObject *object);

    /// Runs a future operation: opens a one-shot port, makes the native call, and completes
    /// with the decoded first answer.
    template <class T>
    QCoro::Task<T> executeNormal(EngineTask<T> task);

private:
    BridgeRuntime();
    void deliver(qint64 port, WireValue message);

    struct Pending {
        std::optional<WireValue> reply;
        std::coroutine_handle<> waiter;
    };
    // Holds a plain pointer: the awaiting frame keeps the shared state alive, and GCC 12
    // mishandles awaiter temporaries that own non-trivial members.
    struct ReplyAwaiter {
        Pending *pending;
        bool await_ready() const noexcept { return pending->reply.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiter = handle; }
        WireValue await_resume() { return std::move(*pending->reply); }
    };
    std::shared_ptr<Pending> startNormal(const EngineTaskMeta &meta, const std::function<void(qint64)> &callNative);

    mutable std::mutex m_mutex; // guards m_open: posts arrive from the library's threads
    QHash<qint64, QString> m_open;
    QHash<qint64, std::pair<Handler, bool>> m_handlers; // handler and one-shot flag
    qint64 m_nextPort = 1;
};

template <class T>
QCoro::Task<T> BridgeRuntime::executeNormal(EngineTask<T> task)
{
    auto pending = startNormal(*task.meta, task.callNative);
    const WireValue reply = co_await ReplyAwaiter{pending.get()};
    bool closed = false;
    const WireValue &payload = replyPayload(reply, task.parseError, closed);
    if (closed) {
        throw BridgeError(QStringLiteral("%1: the engine closed the reply port without an answer").arg(task.meta->name));
    }
    if constexpr (std::is_void_v<T>) {
        task.parseSuccess(payload);
    } else {
        co_return task.parseSuccess(payload);
    }
}

} // namespace zeph
