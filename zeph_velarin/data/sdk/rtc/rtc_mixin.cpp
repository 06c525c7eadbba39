#include "data/sdk/rtc/rtc_mixin.h"

#include "data/sdk/rtc/reported_task.h"
#include "env_service/env_service.h"
#include "etc/error/error_service.h"
#include "timing/signal_within.h"

#include <stdexcept>

namespace zeph {

QString toString(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::unconnected: return QStringLiteral("unconnected");
    case ConnectionStatus::connecting: return QStringLiteral("connecting");
    case ConnectionStatus::succeed: return QStringLiteral("succeed");
    case ConnectionStatus::failed: return QStringLiteral("failed");
    }
    return QStringLiteral("unconnected");
}

/// One running initialisation, awaited by every caller that arrives while it runs.
struct RTCMixin::InitRun final : QObject {
    Q_OBJECT

public:
    bool done = false;
    std::exception_ptr error;

Q_SIGNALS:
    void finished();
};

RTCMixin::RTCMixin(QObject *parent)
    : QObject(parent)
{
}

RTCMixin::~RTCMixin() = default;

QCoro::Task<> RTCMixin::init()
{
    if (m_initialised) {
        co_return;
    }
    if (const std::shared_ptr<InitRun> running = m_initialising) {
        if (!running->done) {
            timing::SignalWithin wait(running.get(), &InitRun::finished);
            co_await wait;
        }
        if (running->error) {
            std::rethrow_exception(running->error);
        }
        co_return;
    }
    auto run = std::make_shared<InitRun>();
    m_initialising = run;
    try {
        auto engine = initEngine();
        co_await std::move(engine);
    } catch (...) {
        // The failed run stays the answer of later calls.
        run->error = std::current_exception();
        run->done = true;
        Q_EMIT run->finished();
        throw;
    }
    m_initialising.reset();
    m_initialised = true;
    run->done = true;
    Q_EMIT run->finished();
}

void RTCMixin::setEnterRoomDelay()
{
    m_enterRoomTimeDelay = std::chrono::milliseconds(env_service::EnvService::enterRoomDelayTimeMilliseconds());
}

void RTCMixin::login(const QString &signature, const QString &uid)
{
    m_signature = signature;
    m_uid = uid;
}

void RTCMixin::logout()
{
    m_signature.clear();
    m_uid.clear();
}

QCoro::Task<> RTCMixin::setAEC(bool enabled, int level)
{
    m_aecEnabled = enabled;
    m_aecLevel = level;
    co_return;
}

void RTCMixin::setAGC(bool enabled, int level)
{
    m_agcEnabled = enabled;
    m_agcLevel = level;
}

void RTCMixin::setAI(bool enabled)
{
    m_ai = enabled;
}

QSet<QString> RTCMixin::allUserIds() const
{
    QSet<QString> ids;
    ids.reserve(m_users.size());
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it) {
        ids.insert(it.key());
    }
    return ids;
}

void RTCMixin::addUser(const QString &userId, bool isMusicRobot)
{
    if (!m_users.contains(userId)) {
        m_users.insert(userId, RtcUser{userId});
    }
    Q_EMIT userChanged(RtcUserChangedEvent{userId, isMusicRobot, RtcUserChangedType::join});
}

void RTCMixin::removeUser(const QString &userId, bool isMusicRobot)
{
    m_users.remove(userId);
    Q_EMIT userChanged(RtcUserChangedEvent{userId, isMusicRobot, RtcUserChangedType::leave});
}

void RTCMixin::updateUser(const QString &, int)
{
}

void RTCMixin::beforeEnterRoom(const QString &channelId, const QString &)
{
    m_currentChannelId = channelId;
    Q_EMIT connectionStatusChanged(ConnectionStatus::connecting);
}

void RTCMixin::afterEnterRoom()
{
    beforeLeaveRoom(); // never twice
    const auto local = [this] { rtc_parts::startReported(updateLocalMuted(), QStringLiteral("rtc local mute")); };
    m_roomConnections = {
        connect(&remoteMuted, &RtcFlag::changed, this,
                [this] { rtc_parts::startReported(onRemoteMutedChanged(), QStringLiteral("rtc remote mute")); }),
        connect(&localMuted, &RtcFlag::changed, this, local),
        connect(&forceMuted, &RtcFlag::changed, this, local),
        connect(&hotkeyPressDown, &RtcFlag::changed, this, local),
        connect(&belowSensitivity, &RtcFlag::changed, this, local),
    };
}

void RTCMixin::beforeLeaveRoom()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_roomConnections)) {
        disconnect(connection);
    }
    m_roomConnections.clear();
}

QCoro::Task<> RTCMixin::updateLocalMuted()
{
    bool silent = autoInputSensitivity ? false : belowSensitivity.value();
    if (localMuted.value() || !hotkeyPressDown.value()) {
        silent = true;
    }
    auto apply = applyMuteLocal(forceMuted.value(), silent);
    co_await std::move(apply);
}

QCoro::Task<> RTCMixin::onRemoteMutedChanged()
{
    auto apply = applyMuteAllRemote(remoteMuted.value());
    co_await std::move(apply);
}

QCoro::Task<> RTCMixin::startLocalAudio()
{
    auto start = applyStartLocalAudio();
    co_await std::move(start);
    auto mute = updateLocalMuted();
    co_await std::move(mute);
}

} // namespace zeph

#include "rtc_mixin.moc"
