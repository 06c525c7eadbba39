#include "share_rtc/share_types.h"

namespace share_rtc {
namespace {

template <typename E>
QString enumText(const char *type, E value, std::initializer_list<std::pair<E, const char *>> names)
{
    for (const auto &[member, name] : names) {
        if (member == value) {
            return QString::fromLatin1(type) + QLatin1Char('.') + QLatin1String(name);
        }
    }
    return QString::fromLatin1(type) + QLatin1Char('.') + QString::number(static_cast<int>(value));
}

QString mapText(const Json &object)
{
    // "{a: 1, b: x}", the way the front end's log lines write a record.
    QStringList parts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString value = it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
        parts << QString::fromStdString(it.key()) + QStringLiteral(": ") + value;
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

Json sizeJson(const ThumbImageBuffer &image) { return Json{{"width", image.width}, {"height", image.height}, {"length", image.length}}; }

} // namespace

RtcError::RtcError(int code, QString message)
    : m_code(code), m_message(std::move(message)),
      m_what(QStringLiteral("share engine error %1%2").arg(code).arg(m_message.isEmpty() ? QString() : QStringLiteral(": ") + m_message).toUtf8())
{
}

QString toText(VideoSourceType value)
{
    using V = VideoSourceType;
    return enumText("VideoSourceType", value,
                    {{V::videoSourceCameraPrimary, "videoSourceCameraPrimary"},
                     {V::videoSourceCameraSecondary, "videoSourceCameraSecondary"},
                     {V::videoSourceScreenPrimary, "videoSourceScreenPrimary"},
                     {V::videoSourceScreenSecondary, "videoSourceScreenSecondary"},
                     {V::videoSourceCustom, "videoSourceCustom"},
                     {V::videoSourceRemote, "videoSourceRemote"}});
}

QString toText(LocalVideoStreamState value)
{
    using V = LocalVideoStreamState;
    return enumText("LocalVideoStreamState", value,
                    {{V::localVideoStreamStateStopped, "localVideoStreamStateStopped"},
                     {V::localVideoStreamStateCapturing, "localVideoStreamStateCapturing"},
                     {V::localVideoStreamStateEncoding, "localVideoStreamStateEncoding"},
                     {V::localVideoStreamStateFailed, "localVideoStreamStateFailed"}});
}

QString toText(LocalVideoStreamReason value)
{
    using V = LocalVideoStreamReason;
    return enumText("LocalVideoStreamReason", value,
                    {{V::localVideoStreamReasonOk, "localVideoStreamReasonOk"},
                     {V::localVideoStreamReasonFailure, "localVideoStreamReasonFailure"},
                     {V::localVideoStreamReasonEncodeFailure, "localVideoStreamReasonEncodeFailure"},
                     {V::localVideoStreamReasonNoPermission, "localVideoStreamReasonNoPermission"},
                     {V::localVideoStreamReasonScreenCaptureWindowMinimized, "localVideoStreamReasonScreenCaptureWindowMinimized"},
                     {V::localVideoStreamReasonScreenCaptureWindowClosed, "localVideoStreamReasonScreenCaptureWindowClosed"},
                     {V::localVideoStreamReasonScreenCaptureFailure, "localVideoStreamReasonScreenCaptureFailure"}});
}

QString toText(RemoteVideoState value)
{
    using V = RemoteVideoState;
    return enumText("RemoteVideoState", value,
                    {{V::remoteVideoStateStopped, "remoteVideoStateStopped"},
                     {V::remoteVideoStateStarting, "remoteVideoStateStarting"},
                     {V::remoteVideoStateDecoding, "remoteVideoStateDecoding"},
                     {V::remoteVideoStateFrozen, "remoteVideoStateFrozen"},
                     {V::remoteVideoStateFailed, "remoteVideoStateFailed"}});
}

QString toText(RemoteVideoStateReason value)
{
    using V = RemoteVideoStateReason;
    return enumText("RemoteVideoStateReason", value,
                    {{V::remoteVideoStateReasonInternal, "remoteVideoStateReasonInternal"},
                     {V::remoteVideoStateReasonLocalMuted, "remoteVideoStateReasonLocalMuted"},
                     {V::remoteVideoStateReasonLocalUnmuted, "remoteVideoStateReasonLocalUnmuted"},
                     {V::remoteVideoStateReasonRemoteMuted, "remoteVideoStateReasonRemoteMuted"},
                     {V::remoteVideoStateReasonRemoteUnmuted, "remoteVideoStateReasonRemoteUnmuted"},
                     {V::remoteVideoStateReasonRemoteOffline, "remoteVideoStateReasonRemoteOffline"}});
}

QString toText(RemoteAudioState value)
{
    using V = RemoteAudioState;
    return enumText("RemoteAudioState", value,
                    {{V::remoteAudioStateStopped, "remoteAudioStateStopped"},
                     {V::remoteAudioStateStarting, "remoteAudioStateStarting"},
                     {V::remoteAudioStateDecoding, "remoteAudioStateDecoding"}});
}

QString toText(RemoteAudioStateReason value)
{
    using V = RemoteAudioStateReason;
    return enumText("RemoteAudioStateReason", value,
                    {{V::remoteAudioReasonInternal, "remoteAudioReasonInternal"},
                     {V::remoteAudioReasonLocalMuted, "remoteAudioReasonLocalMuted"},
                     {V::remoteAudioReasonLocalUnmuted, "remoteAudioReasonLocalUnmuted"}});
}

QString toText(UserOfflineReasonType value)
{
    using V = UserOfflineReasonType;
    return enumText("UserOfflineReasonType", value,
                    {{V::userOfflineQuit, "userOfflineQuit"}, {V::userOfflineDropped, "userOfflineDropped"}, {V::userOfflineBecomeAudience, "userOfflineBecomeAudience"}});
}

QString toText(ErrorCodeType value)
{
    using V = ErrorCodeType;
    return enumText("ErrorCodeType", value,
                    {{V::errOk, "errOk"},
                     {V::errFailed, "errFailed"},
                     {V::errInvalidArgument, "errInvalidArgument"},
                     {V::errNotReady, "errNotReady"},
                     {V::errRefused, "errRefused"},
                     {V::errNotInitialized, "errNotInitialized"},
                     {V::errInvalidToken, "errInvalidToken"},
                     {V::errConnectionLost, "errConnectionLost"}});
}

QString toText(ScreenCaptureSourceType value)
{
    using V = ScreenCaptureSourceType;
    return enumText("ScreenCaptureSourceType", value,
                    {{V::screencapturesourcetypeUnknown, "screencapturesourcetypeUnknown"},
                     {V::screencapturesourcetypeWindow, "screencapturesourcetypeWindow"},
                     {V::screencapturesourcetypeScreen, "screencapturesourcetypeScreen"},
                     {V::screencapturesourcetypeCustom, "screencapturesourcetypeCustom"}});
}

Json RtcEngineContext::toJson() const
{
    return Json{{"appId", appId.isEmpty() ? "" : "<hidden>"}, {"channelProfile", static_cast<int>(channelProfile)}, {"logLevel", static_cast<int>(logConfig.level)}};
}

Json RtcConnection::toJson() const
{
    Json out{{"channelId", channelId.toStdString()}};
    out["localUid"] = localUid ? Json(*localUid) : Json(nullptr);
    return out;
}

QString RtcConnection::toMapText() const { return mapText(toJson()); }

Json RtcStats::toJson() const { return Json{{"duration", duration}, {"txBytes", txBytes}, {"rxBytes", rxBytes}, {"userCount", userCount}}; }

QString RtcStats::toMapText() const { return mapText(toJson()); }

Json ChannelMediaOptions::toJson() const
{
    Json out = Json::object();
    const auto put = [&out](const char *key, const std::optional<bool> &value) {
        if (value) {
            out[key] = *value;
        }
    };
    put("publishCameraTrack", publishCameraTrack);
    put("publishMicrophoneTrack", publishMicrophoneTrack);
    put("publishScreenCaptureVideo", publishScreenCaptureVideo);
    put("publishScreenCaptureAudio", publishScreenCaptureAudio);
    put("publishScreenTrack", publishScreenTrack);
    put("publishMixedAudioTrack", publishMixedAudioTrack);
    put("autoSubscribeAudio", autoSubscribeAudio);
    put("autoSubscribeVideo", autoSubscribeVideo);
    if (clientRoleType) {
        out["clientRoleType"] = static_cast<int>(*clientRoleType);
    }
    return out;
}

Json ScreenCaptureSourceInfo::toJson() const
{
    Json out = Json::object();
    out["type"] = type ? Json(static_cast<int>(*type)) : Json(nullptr);
    out["sourceId"] = sourceId ? Json(*sourceId) : Json(nullptr);
    out["sourceName"] = sourceName.toStdString();
    out["thumbImage"] = sizeJson(thumbImage);
    out["iconImage"] = sizeJson(iconImage);
    out["processPath"] = processPath.toStdString();
    out["sourceTitle"] = sourceTitle.toStdString();
    out["primaryMonitor"] = primaryMonitor;
    out["isOccluded"] = isOccluded;
    out["position"] = Json{{"x", position.x}, {"y", position.y}, {"width", position.width}, {"height", position.height}};
    out["minimizeWindow"] = minimizeWindow;
    out["sourceDisplayId"] = sourceDisplayId;
    return out;
}

Json ScreenCaptureParameters::toJson() const
{
    Json excluded = Json::array();
    for (qint64 id : excludeWindowList) {
        excluded.push_back(id);
    }
    return Json{{"dimensions", Json{{"width", dimensions.width}, {"height", dimensions.height}}},
                {"frameRate", frameRate},
                {"bitrate", bitrate},
                {"captureMouseCursor", captureMouseCursor},
                {"windowFocus", windowFocus},
                {"excludeWindowList", excluded}};
}

} // namespace share_rtc
