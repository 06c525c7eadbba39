#pragma once

#include "data/data/screen_share/agora_screen_share_actions.h"
#include "data/data/screen_share/agora_screen_share_channel.h"
#include "data/data/screen_share/screen_share_records.h"
#include "data/data/screen_share/screen_share_source.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace zeph {

/// Every screen-share operation on the share engine: the user's share identity and channel
/// token, joining and leaving the share channel (same id as the voice channel), the capture of a
/// display or a window, which side the user watches, mute and volume of that side, and the
/// reset at each voice-channel change and sign-out. UI thread only.
class ScreenShareService final : public AgoraScreenShareActions, public AgoraScreenShareChannel, public ScreenShareSource {
public:
    /// What the service reads of the session; each empty member reads the application's.
    struct Session {
        std::function<QString()> uid;
        std::function<QString()> signature;
        std::function<QString()> currentVoiceChannelAreaId;
        std::function<QString()> currentVoiceChannelId;
        /// Reports the share closed to the server; true when it accepted.
        std::function<QCoro::Task<bool>(QString areaId, QString channelId)> reportShareClosed;
    };

    /// The process-wide service over `AgoraBase::instance()`, created on first use.
    [[nodiscard]] static ScreenShareService &instance();
    explicit ScreenShareService(AgoraBase &base, Session session = {}, WindowPidSource windowPid = {});

    /// Ends whatever runs, then initialises the engine.
    QCoro::Task<> init();
    /// Ends everything and releases the engine; nothing when the user is not in a voice channel.
    /// Missing ids are the current voice channel's.
    QCoro::Task<> dispose(std::optional<QString> areaId = std::nullopt, std::optional<QString> channelId = std::nullopt);
    /// Ends the capture, leaves the channel, clears the watching flags and the source map.
    QCoro::Task<> resetAll();

    [[nodiscard]] bool isJoinedRoom() const { return agoraBase().isJoinedRoom(); }
    [[nodiscard]] bool isScreenSharing() const { return agoraBase().isScreenSharing(); }

    QCoro::Task<qint64> getSelfPid();
    QCoro::Task<SignedResult> getScreenShareToken(QString channelId, std::optional<int> frameRate, bool isBroadcaster,
                                                  std::optional<ScreenSourceType> type, QString uid, qint64 pid);
    /// Joins the share channel unless joined already; false when no pid, no token or the
    /// engine refused the join.
    QCoro::Task<bool> joinRoom(QString channelId, bool isBroadcaster, std::optional<int> frameRate = std::nullopt,
                               std::optional<ScreenSourceType> type = std::nullopt);
    /// Joins as sharer and starts the capture; false, with nothing captured, when the join failed.
    /// Joined as a watcher, the user joins again with a sharer's token first and then receives the
    /// watched sharer again.
    QCoro::Task<bool> startScreenShare(QString channelId, int frameRate, bool shareAllAudio, qint64 sourceId,
                                       ScreenSourceType type);

    QCoro::Task<> startScreenShareRemoteWatching(QString channelId, QString sharerUid);
    QCoro::Task<> endScreenShareRemoteWatching();
    void startScreenShareLocalWatching() { m_isLocalWatching = true; }
    void endScreenShareLocalWatching() { m_isLocalWatching = false; }
    /// Receives (or stops receiving) a sharer's streams; the service remembers whom it receives.
    QCoro::Task<> startReceiveStreamByPid(qint64 pid);
    QCoro::Task<> endReceiveStreamByPid(qint64 pid);

    /// Mute of the side the user is on; nothing on neither side.
    QCoro::Task<> setMute(bool mute);
    /// Volume of the side the user is on (its whole part); nothing on neither side.
    QCoro::Task<> setVolume(double volume);

    /// The ids of one fresh listing; empty when it found nothing or could not list.
    QCoro::Task<QList<qint64>> getCaptureSourceInfos();

    [[nodiscard]] const QString &watchingUid() const { return m_watchingUid; }
    [[nodiscard]] bool isRemoteWatching() const { return m_isRemoteWatching; }
    [[nodiscard]] bool isLocalWatching() const { return m_isLocalWatching; }

protected:
    [[nodiscard]] std::optional<ScreenCaptureSourceInfoExtend> captureSource(qint64 sourceId) const override;
    QCoro::Task<> leaveShareChannel() override;

private:
    QCoro::Task<bool> join(QString channelId, bool isBroadcaster, std::optional<int> frameRate, std::optional<ScreenSourceType> type);

    Session m_session;
    QString m_watchingUid;
    bool m_isRemoteWatching = false;
    bool m_isLocalWatching = false;
    /// The role of the present join; none while not joined by this service.
    std::optional<bool> m_joinedAsBroadcaster;
    QSet<qint64> m_receivingPids;
};

} // namespace zeph
