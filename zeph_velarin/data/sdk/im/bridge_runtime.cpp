#include "data/sdk/im/bridge_runtime.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zeph {
namespace {

// Deeper nesting than any record needs is refused rather than followed.
constexpr int kMaxDepth = 64;

bool copyObject(const BridgeObject *object, WireValue &out, int depth)
{
    if (object == nullptr || depth > kMaxDepth) {
        return false;
    }
    switch (object->kind) {
    case 0:
        out = WireValue();
        return true;
    case 1:
        out = WireValue(object->value.asBool);
        return true;
    case 2:
        out = WireValue(qint64(object->value.asInt));
        return true;
    case 3:
        if (object->value.asText.length < 0 || (object->value.asText.data == nullptr && object->value.asText.length > 0)) {
            return false;
        }
        out = WireValue(QString::fromUtf8(object->value.asText.data, qsizetype(object->value.asText.length)));
        return true;
    case 4: {
        const auto length = object->value.asList.length;
        if (length < 0 || (object->value.asList.items == nullptr && length > 0)) {
            return false;
        }
        WireValue::List list(static_cast<size_t>(length));
        for (int64_t i = 0; i < length; ++i) {
            if (!copyObject(object->value.asList.items[i], list[size_t(i)], depth + 1)) {
                return false;
            }
        }
        out = WireValue(std::move(list));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

const WireValue &replyPayload(const WireValue &reply, ErrorDecoder parseError, bool &closed)
{
    closed = false;
    const auto *list = reply.asList();
    const qint64 *code = (list != nullptr && !list->empty()) ? (*list)[0].asInt() : nullptr;
    if (code == nullptr) {
        throw BridgeError(QStringLiteral("malformed reply message: %1").arg(reply.describe()));
    }
    const bool hasPayload = list->size() >= 2;
    switch (*code) {
    case 0:
        if (hasPayload) {
            return (*list)[1];
        }
        break;
    case 1:
        if (!hasPayload) {
            break;
        }
        if (parseError == nullptr) {
            throw BridgeError(QStringLiteral("no error decoder is set for data: %1").arg((*list)[1].describe()));
        }
        std::rethrow_exception(parseError((*list)[1]));
    case 2:
        closed = true;
        return reply;
    case 3:
        if (hasPayload && (*list)[1].asText() != nullptr) {
            throw EnginePanic(*(*list)[1].asText());
        }
        break;
    default:
        throw BridgeError(QStringLiteral("unknown action code %1 in reply %2").arg(*code).arg(reply.describe()));
    }
    throw BridgeError(QStringLiteral("malformed reply message: %1").arg(reply.describe()));
}

BridgeRuntime::BridgeRuntime()
{
    // Deliveries belong on the UI thread whichever thread touched the run time first.
    if (auto *app = QCoreApplication::instance()) {
        moveToThread(app->thread());
    }
}

BridgeRuntime &BridgeRuntime::instance()
{
    // Never destroyed: the engine's own threads may still post replies while the process runs
    // its exit handlers, after a static run time would already be gone.
    static BridgeRuntime *runtime = new BridgeRuntime();
    return *runtime;
}

qint64 BridgeRuntime::openPort(const QString &name, Handler handler, bool oneShot)
{
    std::lock_guard lock(m_mutex);
    const qint64 port = m_nextPort++;
    m_open.insert(port, name);
    m_handlers.insert(port, {std::move(handler), oneShot});
    return port;
}

void BridgeRuntime::closePort(qint64 port)
{
    std::lock_guard lock(m_mutex);
    m_open.remove(port);
    m_handlers.remove(port);
}

int BridgeRuntime::openPortCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_open.size());
}

QStringList BridgeRuntime::openPortNames() const
{
    std::lock_guard lock(m_mutex);
    return m_open.values();
}

bool BridgeRuntime::postObject(int64_t port, BridgeObject *object)
{
    WireValue message;
    if (!copyObject(object, message, 0)) {
        return false;
    }
    BridgeRuntime &runtime = instance();
    std::lock_guard lock(runtime.m_mutex);
    if (!runtime.m_open.contains(port)) {
        return false;
    }
    // Queued under the lock, so the UI thread sees each port's messages in posting order.
    QMetaObject::invokeMethod(
        &runtime, [port, message = std::move(message)]() mutable { instance().deliver(port, std::move(message)); },
        Qt::QueuedConnection);
    return true;
}

void BridgeRuntime::deliver(qint64 port, WireValue message)
{
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_handlers.find(port);
        if (found == m_handlers.end()) {
            return; // closed after the post: dropped
        }
        if (found->second) {
            handler = std::move(found->first);
            m_handlers.erase(found);
            m_open.remove(port);
        } else {
            handler = found->first;
        }
    }
    handler(std::move(message));
}

std::shared_ptr<BridgeRuntime::Pending> BridgeRuntime::startNormal(const EngineTaskMeta &meta,
                                                                   const std::function<void(qint64)> &callNative)
{
    auto pending = std::make_shared<Pending>();
    const qint64 port = openPort(QString::fromLatin1(meta.name), [pending](WireValue message) {
        pending->reply = std::move(message);
        if (pending->waiter) {
            std::exchange(pending->waiter, {}).resume();
        }
    }, true);
    try {
        callNative(port);
    } catch (...) {
        closePort(port);
        throw;
    }
    return pending;
}

} // namespace zeph
