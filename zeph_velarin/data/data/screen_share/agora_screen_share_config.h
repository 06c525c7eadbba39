#pragma once

#include "share_rtc/share_types.h"

namespace zeph {

/// The share channel's media options, used when joining and after every capture start. Both
/// sides join with them; nothing is received until a sharer's streams are unmuted.
class AgoraScreenShareConfig {
public:
    [[nodiscard]] static const AgoraScreenShareConfig &instance()
    {
        static const AgoraScreenShareConfig config;
        return config;
    }

    [[nodiscard]] const share_rtc::ChannelMediaOptions &options() const { return m_options; }

private:
    AgoraScreenShareConfig()
    {
        m_options.publishCameraTrack = false;
        m_options.publishMicrophoneTrack = false;
        m_options.publishScreenCaptureVideo = false;
        m_options.publishScreenCaptureAudio = false;
        m_options.publishScreenTrack = true;
        m_options.publishMixedAudioTrack = true;
        m_options.autoSubscribeAudio = false;
        m_options.autoSubscribeVideo = false;
        m_options.clientRoleType = share_rtc::ClientRoleType::clientRoleBroadcaster;
    }

    share_rtc::ChannelMediaOptions m_options;
};

} // namespace zeph
