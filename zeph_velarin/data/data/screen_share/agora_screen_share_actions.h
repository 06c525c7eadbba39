#pragma once

#include "data/data/screen_share/agora_screen_share_channel.h"
#include "data/data/screen_share/screen_share_source.h"
#include "data/data/voice/screen_share_data_provider.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// The capture, sound loopback, mute and volume calls of the share service.
class AgoraScreenShareActions : public virtual ScreenShareEngineAccess {
public:
    /// The process owning a window (0 or less when unknown).
    using WindowPidSource = std::function<qint64(quint64 windowId)>;

    explicit AgoraScreenShareActions(AgoraBase &base, WindowPidSource windowPid = {});

    /// Starts the capture of a source of the map; a running capture is stopped first.
    QCoro::Task<> startShareScreen(int frameRate, bool shareAllAudio, qint64 sourceId, std::optional<ScreenSourceType> type);
    QCoro::Task<> startShareScreenAfter(int frameRate, bool shareAllAudio, qint64 sourceId, std::optional<ScreenSourceType> type);
    QCoro::Task<> stopScreenShare();
    /// Stops the capture, leaves the channel, forgets the window's process.
    QCoro::Task<> endScreenShare();
    /// The whole system's sound shared or not; failures are logged.
    QCoro::Task<> enableLoopBackAction(bool enabled);
    /// 1920×1080, 1280×720, or 720×480 for 480p and no type; the cursor drawn.
    [[nodiscard]] static share_rtc::ScreenCaptureParameters getScreenParams(int frameRate, std::optional<ScreenSourceType> type);

    QCoro::Task<> startReceiveStreamByPid(qint64 pid);
    QCoro::Task<> endReceiveStreamByPid(qint64 pid);
    QCoro::Task<> muteVolumeForBroadcaster(bool mute);
    QCoro::Task<> muteVolumeForAudience(bool mute);
    /// 0..100
    QCoro::Task<> setVolumeForBroadcaster(int volume);
    /// 0..200
    QCoro::Task<> setVolumeForAudience(int volume);
    QCoro::Task<> startPreview();
    QCoro::Task<> stopPreview();

    /// The process whose sound a window share captures; -1 when none.
    [[nodiscard]] qint64 loopbackPid() const { return m_loopbackPid; }

protected:
    /// The capture looks its source up here (the listing's map).
    [[nodiscard]] virtual std::optional<ScreenCaptureSourceInfoExtend> captureSource(qint64 sourceId) const = 0;
    virtual QCoro::Task<> leaveShareChannel() = 0;

private:
    void setApplicationLoopback(bool enable);

    WindowPidSource m_windowPid;
    qint64 m_loopbackPid = -1;
};

} // namespace zeph
