#pragma once

// The stand-in screen-share engine (see README.md): a display or a window captured through Qt,
// JPEG frames carried to the engines of a channel in this process, or between processes over the
// voice stand-in's room server.

#include "share_rtc/share_types.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace share_rtc {

/// The engine's events; each set member is called on the engine's thread (the UI thread), one at
/// a time, in the order the engine raised them. Unset members are skipped.
struct RtcEngineEventHandler {
    std::function<void(const RtcConnection &connection, int elapsed)> onJoinChannelSuccess;
    std::function<void(const RtcConnection &connection, const RtcStats &stats)> onLeaveChannel;
    std::function<void(VideoSourceType source, LocalVideoStreamState state, LocalVideoStreamReason reason)> onLocalVideoStateChanged;
    std::function<void(const RtcConnection &connection, qint64 remoteUid, RemoteVideoState state, RemoteVideoStateReason reason, int elapsed)>
        onRemoteVideoStateChanged;
    std::function<void(const RtcConnection &connection, qint64 remoteUid, RemoteAudioState state, RemoteAudioStateReason reason, int elapsed)>
        onRemoteAudioStateChanged;
    std::function<void(const RtcConnection &connection, qint64 remoteUid, int elapsed)> onUserJoined;
    std::function<void(const RtcConnection &connection, qint64 remoteUid, UserOfflineReasonType reason)> onUserOffline;
    std::function<void(ErrorCodeType err, const QString &msg)> onError;
    std::function<void(const RtcConnection &connection, qint64 uid, const QString &filePath, int width, int height, int errCode)> onSnapshotTaken;
    std::function<void(qint64 uid, const QString &userAccount)> onLocalUserRegistered;
    std::function<void(qint64 uid, const UserInfo &info)> onUserInfoUpdated;
};

/// Where a view's frames arrive: the latest decoded image and a signal per new one. Frames are
/// never queued: a view that has not drawn the last image simply gets the newer one.
class FrameSink : public QObject {
    Q_OBJECT

public:
    explicit FrameSink(QObject *parent = nullptr);
    ~FrameSink() override;

    /// The newest frame; null before the first.
    [[nodiscard]] QImage latestImage() const;
    /// Frames shown since the sink was made.
    [[nodiscard]] quint64 frameCount() const;

    /// Sets the newest frame (any thread); frameArrived follows on the sink's thread.
    void present(const QImage &image);

Q_SIGNALS:
    void frameArrived();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// One engine. Calls are made on the thread that created it and return at once; an awaited
/// call's future finishes when the work is done, or fails with RtcError carrying the result code.
/// After release every call fails with error::kNotInitialized.
class RtcEngine : public QObject {
    Q_OBJECT

public:
    ~RtcEngine() override;

    QFuture<void> initialize(const RtcEngineContext &context);
    QFuture<void> release(bool sync = false);
    void registerEventHandler(const std::shared_ptr<RtcEngineEventHandler> &handler);
    void unregisterEventHandler(const std::shared_ptr<RtcEngineEventHandler> &handler);
    QFuture<void> setAudioProfile(AudioProfileType profile, AudioScenarioType scenario = AudioScenarioType::audioScenarioDefault);
    QFuture<void> setScreenCaptureScenario(ScreenScenarioType scenario);
    QFuture<void> setClientRole(ClientRoleType role);
    /// One JSON object of engine parameters; kept, and recorded as given.
    QFuture<void> setParameters(const QString &parameters);

    /// Joins `channelId` as `uid` with a share token (see README.md): a "RECEIVE" token may watch
    /// only. Fails with kInvalidToken for a token that does not read, kRefused when the relay
    /// refuses it; onJoinChannelSuccess follows a successful join.
    QFuture<void> joinChannel(const QString &token, const QString &channelId, qint64 uid, const ChannelMediaOptions &options);
    QFuture<void> leaveChannel();
    QFuture<void> updateChannelMediaOptions(const ChannelMediaOptions &options);

    QFuture<void> muteAllRemoteAudioStreams(bool mute);
    QFuture<void> muteAllRemoteVideoStreams(bool mute);
    QFuture<void> muteRemoteAudioStream(qint64 uid, bool mute);
    QFuture<void> muteRemoteVideoStream(qint64 uid, bool mute);
    QFuture<void> muteLocalAudioStream(bool mute);
    /// 0..100
    QFuture<void> adjustLoopbackSignalVolume(int volume);
    /// 0..200
    QFuture<void> adjustPlaybackSignalVolume(int volume);
    QFuture<void> enableLoopbackRecording(bool enabled, const QString &deviceName = {});

    /// Displays (when asked) then titled visible top-level windows; thumbnails and icons fitted
    /// into the sizes asked, as BGRA pixels.
    QFuture<QList<ScreenCaptureSourceInfo>> getScreenCaptureSources(const SIZE &thumbSize, const SIZE &iconSize, bool includeScreen);
    QFuture<void> startScreenCaptureByDisplayId(qint64 displayId, const Rectangle &regionRect, const ScreenCaptureParameters &captureParams);
    QFuture<void> startScreenCaptureByWindowId(qint64 windowId, const Rectangle &regionRect, const ScreenCaptureParameters &captureParams);
    QFuture<void> stopScreenCapture();

    QFuture<void> startPreview(VideoSourceType source = VideoSourceType::videoSourceCameraPrimary);
    QFuture<void> stopPreview(VideoSourceType source = VideoSourceType::videoSourceCameraPrimary);
    /// The view of a remote uid's share in this engine's channel (`connection` names it); frames
    /// arrive while the uid's video is not muted here.
    [[nodiscard]] std::shared_ptr<FrameSink> createRemoteVideoView(qint64 uid, const RtcConnection &connection);
    /// The view of the own capture (`source`), filled while the preview or a capture runs.
    [[nodiscard]] std::shared_ptr<FrameSink> createLocalVideoView(VideoSourceType source = VideoSourceType::videoSourceScreenPrimary);

    /// Plain reads of the engine's kept sound settings (no sound is played on this platform).
    [[nodiscard]] bool isLoopbackRecordingEnabled() const;
    [[nodiscard]] int loopbackSignalVolume() const;
    [[nodiscard]] int playbackSignalVolume() const;
    [[nodiscard]] bool isLocalAudioMuted() const;

    /// The engine's inner state (opaque outside the package).
    struct Private;

private:
    friend std::shared_ptr<RtcEngine> createAgoraRtcEngine();
    friend struct EngineAccess;
    RtcEngine();
    std::unique_ptr<Private> d;
};

/// A fresh engine, living on the calling thread.
[[nodiscard]] std::shared_ptr<RtcEngine> createAgoraRtcEngine();

/// The room server engines relay through between processes ("ws://127.0.0.1:<port>"); empty keeps
/// channels within this process. Read from WENDRO_SHARE_RELAY when not set here.
void setRelayServer(const QUrl &url);
[[nodiscard]] QUrl relayServer();

} // namespace share_rtc
