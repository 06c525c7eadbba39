#pragma once

// The records and enumerations of the stand-in screen-share engine, under the names the share
// front end uses. Values the front end never reads are the engine's own choice.

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QException>
#include <QList>
#include <QString>

#include <optional>

namespace share_rtc {

using Json = json_qt::Json;

/// Result codes: 0 is success, failures are negative.
namespace error {
constexpr int kOk = 0;
constexpr int kFailed = -1;
constexpr int kInvalidArgument = -2;
constexpr int kNotReady = -3;
constexpr int kRefused = -5;
constexpr int kNotInitialized = -7;
constexpr int kInvalidToken = -110;
constexpr int kNotInChannel = -113;
} // namespace error

/// What an awaited call that failed raises: the engine's result code (negative).
class RtcError : public QException {
public:
    explicit RtcError(int code, QString message = {});
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    [[nodiscard]] RtcError *clone() const override { return new RtcError(*this); }

private:
    int m_code;
    QString m_message;
    QByteArray m_what;
};

enum class ChannelProfileType { channelProfileCommunication = 0, channelProfileLiveBroadcasting = 1 };
enum class LogLevel { logLevelNone = 0, logLevelInfo = 1, logLevelWarn = 2, logLevelError = 4, logLevelFatal = 8 };
enum class AudioProfileType { audioProfileDefault = 0, audioProfileMusicStandard = 2, audioProfileMusicHighQuality = 4, audioProfileMusicHighQualityStereo = 5 };
enum class AudioScenarioType { audioScenarioDefault = 0, audioScenarioGameStreaming = 3 };
enum class ScreenScenarioType { screenScenarioDocument = 1, screenScenarioGaming = 2, screenScenarioVideo = 3, screenScenarioRdc = 4 };
enum class ClientRoleType { clientRoleBroadcaster = 1, clientRoleAudience = 2 };
/// The screen capture is reported as videoSourceScreenPrimary; videoSourceScreen names the same
/// source (same value).
enum class VideoSourceType {
    videoSourceCameraPrimary = 0,
    videoSourceCameraSecondary = 1,
    videoSourceScreenPrimary = 2,
    videoSourceScreen = 2,
    videoSourceScreenSecondary = 3,
    videoSourceCustom = 4,
    videoSourceRemote = 9,
};
enum class LocalVideoStreamState {
    localVideoStreamStateStopped = 0,
    localVideoStreamStateCapturing = 1,
    localVideoStreamStateEncoding = 2,
    localVideoStreamStateFailed = 3,
};
enum class LocalVideoStreamReason {
    localVideoStreamReasonOk = 0,
    localVideoStreamReasonFailure = 1,
    localVideoStreamReasonEncodeFailure = 5,
    localVideoStreamReasonNoPermission = 6,
    localVideoStreamReasonScreenCaptureWindowMinimized = 11,
    localVideoStreamReasonScreenCaptureWindowClosed = 12,
    localVideoStreamReasonScreenCaptureFailure = 21,
};
enum class RemoteVideoState { remoteVideoStateStopped = 0, remoteVideoStateStarting = 1, remoteVideoStateDecoding = 2, remoteVideoStateFrozen = 3, remoteVideoStateFailed = 4 };
enum class RemoteVideoStateReason {
    remoteVideoStateReasonInternal = 0,
    remoteVideoStateReasonLocalMuted = 3,
    remoteVideoStateReasonLocalUnmuted = 4,
    remoteVideoStateReasonRemoteMuted = 5,
    remoteVideoStateReasonRemoteUnmuted = 6,
    remoteVideoStateReasonRemoteOffline = 7,
};
enum class RemoteAudioState { remoteAudioStateStopped = 0, remoteAudioStateStarting = 1, remoteAudioStateDecoding = 2 };
enum class RemoteAudioStateReason { remoteAudioReasonInternal = 0, remoteAudioReasonLocalMuted = 3, remoteAudioReasonLocalUnmuted = 4 };
enum class UserOfflineReasonType { userOfflineQuit = 0, userOfflineDropped = 1, userOfflineBecomeAudience = 2 };
enum class ErrorCodeType { errOk = 0, errFailed = 1, errInvalidArgument = 2, errNotReady = 3, errRefused = 5, errNotInitialized = 7, errInvalidToken = 110, errConnectionLost = 112 };
enum class ScreenCaptureSourceType { screencapturesourcetypeUnknown = -1, screencapturesourcetypeWindow = 0, screencapturesourcetypeScreen = 1, screencapturesourcetypeCustom = 2 };

/// "Type.member", the text form the front end's log lines use.
[[nodiscard]] QString toText(VideoSourceType value);
[[nodiscard]] QString toText(LocalVideoStreamState value);
[[nodiscard]] QString toText(LocalVideoStreamReason value);
[[nodiscard]] QString toText(RemoteVideoState value);
[[nodiscard]] QString toText(RemoteVideoStateReason value);
[[nodiscard]] QString toText(RemoteAudioState value);
[[nodiscard]] QString toText(RemoteAudioStateReason value);
[[nodiscard]] QString toText(UserOfflineReasonType value);
[[nodiscard]] QString toText(ErrorCodeType value);
[[nodiscard]] QString toText(ScreenCaptureSourceType value);

struct LogConfig {
    LogLevel level = LogLevel::logLevelInfo;
};

struct RtcEngineContext {
    QString appId;
    ChannelProfileType channelProfile = ChannelProfileType::channelProfileCommunication;
    LogConfig logConfig;
    /// {"appId": "<hidden>" when set, "channelProfile", "logLevel"}
    [[nodiscard]] Json toJson() const;
};

/// One channel connection of an engine.
struct RtcConnection {
    QString channelId;
    std::optional<qint64> localUid;
    [[nodiscard]] Json toJson() const;
    /// "{channelId: v1, localUid: 7}"
    [[nodiscard]] QString toMapText() const;
};

struct RtcStats {
    int duration = 0;        ///< seconds in the channel
    qint64 txBytes = 0;
    qint64 rxBytes = 0;
    int userCount = 0;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toMapText() const;
};

struct UserInfo {
    qint64 uid = 0;
    QString userAccount;
};

/// The options of a channel join or update; unset options keep their value.
struct ChannelMediaOptions {
    std::optional<bool> publishCameraTrack;
    std::optional<bool> publishMicrophoneTrack;
    std::optional<bool> publishScreenCaptureVideo;
    std::optional<bool> publishScreenCaptureAudio;
    std::optional<bool> publishScreenTrack;
    std::optional<bool> publishMixedAudioTrack;
    std::optional<bool> autoSubscribeAudio;
    std::optional<bool> autoSubscribeVideo;
    std::optional<ClientRoleType> clientRoleType;
    /// The set options, by name (the role as its number).
    [[nodiscard]] Json toJson() const;
};

struct SIZE {
    int width = 0;
    int height = 0;
    friend bool operator==(const SIZE &, const SIZE &) = default;
};
using VideoDimensions = SIZE;

struct Rectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rectangle &, const Rectangle &) = default;
};

/// Pixels as BGRA bytes, width × height × 4 of them; empty when there are none.
struct ThumbImageBuffer {
    QByteArray buffer;
    int length = 0;
    int width = 0;
    int height = 0;
};

struct ScreenCaptureSourceInfo {
    std::optional<ScreenCaptureSourceType> type;
    std::optional<qint64> sourceId;
    QString sourceName;
    ThumbImageBuffer thumbImage;
    ThumbImageBuffer iconImage;
    QString processPath;
    QString sourceTitle;
    bool primaryMonitor = false;
    bool isOccluded = false;
    Rectangle position;
    bool minimizeWindow = false;
    qint64 sourceDisplayId = -1;
    /// Every field, the images as their sizes only (never pixels).
    [[nodiscard]] Json toJson() const;
};

struct ScreenCaptureParameters {
    VideoDimensions dimensions{1920, 1080};
    int frameRate = 5;
    int bitrate = 0;
    bool captureMouseCursor = true;
    bool windowFocus = false;
    QList<qint64> excludeWindowList;
    [[nodiscard]] Json toJson() const;
};

} // namespace share_rtc
