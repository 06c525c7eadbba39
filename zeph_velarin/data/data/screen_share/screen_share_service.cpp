#include "data/data/screen_share/screen_share_service.h"

#include "data/data/channel_data_provider.h"
#include "data/data/provider_support.h"
#include "data/data/screen_share/screen_share_sign.h"
#include "data/data/voice/screen_share_data_provider.h"

#include <cmath>
#include <limits>

namespace zeph {

namespace {

ScreenShareService::Session withDefaults(ScreenShareService::Session session)
{
    if (!session.uid) {
        session.uid = [] { return providers::currentUid(); };
    }
    if (!session.signature) {
        session.signature = [] { return providers::currentSignature(); };
    }
    if (!session.currentVoiceChannelAreaId) {
        session.currentVoiceChannelAreaId = [] { return ChannelDataProvider::instance().currentVoiceChannelAreaId(); };
    }
    if (!session.currentVoiceChannelId) {
        session.currentVoiceChannelId = [] { return ChannelDataProvider::instance().currentVoiceChannelId(); };
    }
    if (!session.reportShareClosed) {
        session.reportShareClosed = [](QString areaId, QString channelId) {
            return ScreenShareDataProvider::instance().updateScreenShareStateToServer(std::move(areaId), std::move(channelId), false);
        };
    }
    return session;
}

} // namespace

ScreenShareService &ScreenShareService::instance()
{
    static ScreenShareService *service = new ScreenShareService(AgoraBase::instance());
    return *service;
}

ScreenShareService::ScreenShareService(AgoraBase &base, Session session, WindowPidSource windowPid)
    : ScreenShareEngineAccess(base)
    , AgoraScreenShareActions(base, std::move(windowPid))
    , AgoraScreenShareChannel(base)
    , ScreenShareSource(base)
    , m_session(withDefaults(std::move(session)))
{
}

QCoro::Task<> ScreenShareService::init()
{
    auto resetting = resetAll();
    co_await std::move(resetting);
    auto initialising = agoraBase().init();
    co_await std::move(initialising);
}

QCoro::Task<> ScreenShareService::dispose(std::optional<QString> areaId, std::optional<QString> channelId)
{
    const QString area = areaId ? *areaId : m_session.currentVoiceChannelAreaId();
    const QString channel = channelId ? *channelId : m_session.currentVoiceChannelId();
    if (area.isEmpty() || channel.isEmpty()) {
        serviceLog().warning(QStringLiteral("current channel Id  areaId is null"));
        co_return;
    }
    if (isScreenSharing()) {
        auto reporting = m_session.reportShareClosed(area, channel);
        if (!co_await std::move(reporting)) {
            serviceLog().warning(QStringLiteral("updateScreenShareStateToServer failed"));
        }
    }
    auto resetting = resetAll();
    co_await std::move(resetting);
    auto disposing = agoraBase().dispose();
    co_await std::move(disposing);
}

QCoro::Task<> ScreenShareService::resetAll()
{
    clearSourceMap();
    try {
        if (isScreenSharing()) {
            auto ending = endScreenShare();
            co_await std::move(ending);
        }
        if (isJoinedRoom()) {
            auto leaving = leaveShareChannel();
            co_await std::move(leaving);
        }
    } catch (const std::exception &error) {
        serviceLog().warning(QStringLiteral("resetAll ") + QString::fromUtf8(error.what()));
    }
    endScreenShareLocalWatching();
    auto ending = endScreenShareRemoteWatching();
    co_await std::move(ending);
}

QCoro::Task<qint64> ScreenShareService::getSelfPid()
{
    return ScreenShareSign::getSelfPid(m_session.uid(), m_session.signature());
}

QCoro::Task<SignedResult> ScreenShareService::getScreenShareToken(QString channelId, std::optional<int> frameRate, bool isBroadcaster,
                                                                  std::optional<ScreenSourceType> type, QString uid, qint64 pid)
{
    return ScreenShareSign::getScreenShareToken(std::move(channelId), frameRate, isBroadcaster, type, std::move(uid),
                                                m_session.signature(), pid);
}

QCoro::Task<bool> ScreenShareService::joinRoom(QString channelId, bool isBroadcaster, std::optional<int> frameRate,
                                               std::optional<ScreenSourceType> type)
{
    if (isJoinedRoom()) {
        serviceLog().warning(QStringLiteral("already enter room"));
        co_return true;
    }
    auto joining = join(std::move(channelId), isBroadcaster, frameRate, type);
    co_return co_await std::move(joining);
}

QCoro::Task<bool> ScreenShareService::join(QString channelId, bool isBroadcaster, std::optional<int> frameRate,
                                           std::optional<ScreenSourceType> type)
{
    auto asking = getSelfPid();
    const qint64 pid = co_await std::move(asking);
    if (pid == -1) {
        serviceLog().warning(QStringLiteral("get pid failed"));
        co_return false;
    }
    auto signing = getScreenShareToken(channelId, frameRate, isBroadcaster, type, m_session.uid(), pid);
    const SignedResult token = co_await std::move(signing);
    if (token.isEmpty()) {
        serviceLog().warning(QStringLiteral("token is empty"));
        co_return false;
    }
    try {
        auto entering = joinShareScreenRoom(channelId, pid, token);
        co_await std::move(entering);
    } catch (const std::exception &error) {
        serviceLog().warning(QStringLiteral("joinShareScreenRoom failed ") + QString::fromUtf8(error.what()));
        co_return false;
    }
    m_joinedAsBroadcaster = isBroadcaster;
    co_return true;
}

QCoro::Task<bool> ScreenShareService::startScreenShare(QString channelId, int frameRate, bool shareAllAudio, qint64 sourceId,
                                                       ScreenSourceType type)
{
    bool joined = false;
    if (isJoinedRoom() && m_joinedAsBroadcaster == false) {
        // A watcher's token cannot publish: join again as the sharer, then receive again whom
        // the user watched.
        try {
            auto leaving = leaveShareChannel();
            co_await std::move(leaving);
        } catch (const std::exception &error) {
            serviceLog().warning(QStringLiteral("leaveRoom failed ") + QString::fromUtf8(error.what()));
        }
        auto joining = join(channelId, true, frameRate, type);
        joined = co_await std::move(joining);
        if (joined) {
            const QSet<qint64> receiving = m_receivingPids;
            for (const qint64 pid : receiving) {
                auto receiveAgain = AgoraScreenShareActions::startReceiveStreamByPid(pid);
                co_await std::move(receiveAgain);
            }
        }
    } else {
        auto joining = joinRoom(channelId, true, frameRate, type);
        joined = co_await std::move(joining);
    }
    if (!joined) {
        co_return false;
    }
    try {
        auto starting = startShareScreen(frameRate, shareAllAudio, sourceId, type);
        co_await std::move(starting);
    } catch (const std::exception &error) {
        serviceLog().warning(QStringLiteral("startShareScreen failed ") + QString::fromUtf8(error.what()));
    }
    co_return true;
}

QCoro::Task<> ScreenShareService::startScreenShareRemoteWatching(QString channelId, QString sharerUid)
{
    auto joining = joinRoom(std::move(channelId), false);
    co_await std::move(joining);
    m_watchingUid = std::move(sharerUid);
    m_isRemoteWatching = true;
}

QCoro::Task<> ScreenShareService::endScreenShareRemoteWatching()
{
    m_watchingUid.clear();
    m_isRemoteWatching = false;
    m_receivingPids.clear();
    if (!isScreenSharing() && isJoinedRoom()) {
        auto leaving = leaveShareChannel();
        co_await std::move(leaving);
    }
}

QCoro::Task<> ScreenShareService::startReceiveStreamByPid(qint64 pid)
{
    m_receivingPids.insert(pid);
    auto receiving = AgoraScreenShareActions::startReceiveStreamByPid(pid);
    co_await std::move(receiving);
}

QCoro::Task<> ScreenShareService::endReceiveStreamByPid(qint64 pid)
{
    m_receivingPids.remove(pid);
    auto ending = AgoraScreenShareActions::endReceiveStreamByPid(pid);
    co_await std::move(ending);
}

QCoro::Task<> ScreenShareService::setMute(bool mute)
{
    try {
        if (m_isLocalWatching) {
            auto muting = muteVolumeForBroadcaster(mute);
            co_await std::move(muting);
        } else if (m_isRemoteWatching) {
            auto muting = muteVolumeForAudience(mute);
            co_await std::move(muting);
        }
    } catch (const std::exception &error) {
        serviceLog().warning(QStringLiteral("setMute ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> ScreenShareService::setVolume(double volume)
{
    // The whole part; a value that is no number or out of range sets nothing.
    if (!std::isfinite(volume) || std::abs(volume) > double(std::numeric_limits<int>::max())) {
        co_return;
    }
    const int whole = int(std::trunc(volume));
    try {
        if (m_isLocalWatching) {
            auto setting = setVolumeForBroadcaster(whole);
            co_await std::move(setting);
        } else if (m_isRemoteWatching) {
            auto setting = setVolumeForAudience(whole);
            co_await std::move(setting);
        }
    } catch (const std::exception &error) {
        // Out of the side's range: the engine refuses it and the volume stays.
        serviceLog().warning(QStringLiteral("setVolume ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<QList<qint64>> ScreenShareService::getCaptureSourceInfos()
{
    auto listing = updateCaptureSourceInfos();
    const std::optional<QList<ScreenCaptureSourceInfoExtend>> records = co_await std::move(listing);
    QList<qint64> ids;
    if (records) {
        for (const ScreenCaptureSourceInfoExtend &record : *records) {
            if (record.sourceId) {
                ids.append(*record.sourceId);
            }
        }
    }
    co_return ids;
}

std::optional<ScreenCaptureSourceInfoExtend> ScreenShareService::captureSource(qint64 sourceId) const
{
    return getSourceObjectFromSourceId(sourceId);
}

QCoro::Task<> ScreenShareService::leaveShareChannel()
{
    m_joinedAsBroadcaster.reset();
    auto leaving = leaveRoom();
    co_await std::move(leaving);
}

} // namespace zeph
