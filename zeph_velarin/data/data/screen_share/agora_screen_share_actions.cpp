#include "data/data/screen_share/agora_screen_share_actions.h"

#include "data/data/screen_share/agora_screen_share_config.h"
#include "etc/error/error_service.h"
#include "json_qt/json_qt.h"
#include "service/platform/win32_service.h"

#include <qcoro/qcorofuture.h>

namespace zeph {

using namespace share_rtc;

namespace {

// Runs a step without waiting for it; a failure is logged rather than lost.
QCoro::Task<> runLogged(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        ScreenShareEngineAccess::serviceLog().warning(what + QLatin1Char(' ') + QString::fromUtf8(error.what()));
    }
}

void startLogged(QCoro::Task<> task, const QString &what)
{
    auto running = runLogged(std::move(task), what); // started, not awaited
}

} // namespace

AgoraScreenShareActions::AgoraScreenShareActions(AgoraBase &base, WindowPidSource windowPid)
    : ScreenShareEngineAccess(base)
    , m_windowPid(windowPid ? std::move(windowPid) : WindowPidSource([](quint64 id) { return Win32Service::instance().getPidFromWindowId(id); }))
{
}

ScreenCaptureParameters AgoraScreenShareActions::getScreenParams(int frameRate, std::optional<ScreenSourceType> type)
{
    ScreenCaptureParameters params;
    if (type == ScreenSourceType::screenShare1080p) {
        params.dimensions = {1920, 1080};
    } else if (type == ScreenSourceType::screenShare720p) {
        params.dimensions = {1280, 720};
    } else {
        params.dimensions = {720, 480};
    }
    params.frameRate = frameRate;
    params.captureMouseCursor = true;
    params.windowFocus = true;
    return params;
}

void AgoraScreenShareActions::setApplicationLoopback(bool enable)
{
    if (RtcEngine *const current = engine()) {
        json_qt::Json value = json_qt::Json::object();
        value["enable"] = enable;
        value["processId"] = m_loopbackPid;
        value["includeTree"] = true;
        json_qt::Json parameter = json_qt::Json::object();
        parameter["che.audio.application_loopback"] = std::move(value);
        (void)current->setParameters(json_qt::dump(parameter)); // not awaited
    }
}

QCoro::Task<> AgoraScreenShareActions::startShareScreen(int frameRate, bool shareAllAudio, qint64 sourceId,
                                                        std::optional<ScreenSourceType> type)
{
    if (agoraBase().isScreenSharing()) {
        auto stopping = stopScreenShare();
        co_await std::move(stopping);
        auto starting = startShareScreenAfter(frameRate, shareAllAudio, sourceId, type);
        co_await std::move(starting);
    } else {
        startLogged(startShareScreenAfter(frameRate, shareAllAudio, sourceId, type), QStringLiteral("startShareScreenAfter"));
    }
}

QCoro::Task<> AgoraScreenShareActions::startShareScreenAfter(int frameRate, bool shareAllAudio, qint64 sourceId,
                                                             std::optional<ScreenSourceType> type)
{
    const std::optional<ScreenCaptureSourceInfoExtend> source = captureSource(sourceId);
    if (!source) {
        serviceLog().warning(QStringLiteral("screenCaptureSourceInfo is null "));
        co_return;
    }
    RtcEngine *const current = engine();
    if (current == nullptr) {
        co_return;
    }
    const qint64 id = source->sourceId.value_or(-1);
    const ScreenCaptureParameters params = getScreenParams(frameRate, type);
    serviceLog().warning(QStringLiteral("current screen source captureParams:%1x%2 frameRate:%3")
                             .arg(params.dimensions.width)
                             .arg(params.dimensions.height)
                             .arg(params.frameRate));
    const Rectangle wholeSource{0, 0, 0, 0};
    if (source->type == ScreenCaptureSourceType::screencapturesourcetypeScreen) {
        if (m_loopbackPid != -1) {
            setApplicationLoopback(false);
        }
        startLogged(enableLoopBackAction(shareAllAudio), QStringLiteral("enableLoopBackAction"));
        QFuture<void> capturing = current->startScreenCaptureByDisplayId(id, wholeSource, params);
        co_await capturing;
    } else if (source->type == ScreenCaptureSourceType::screencapturesourcetypeWindow) {
        startLogged(enableLoopBackAction(false), QStringLiteral("enableLoopBackAction"));
        if (m_loopbackPid != -1) {
            setApplicationLoopback(false);
        }
        m_loopbackPid = m_windowPid(quint64(id));
        setApplicationLoopback(true);
        QFuture<void> capturing = current->startScreenCaptureByWindowId(id, wholeSource, params);
        co_await capturing;
    }
    if (RtcEngine *const updated = engine()) {
        (void)updated->updateChannelMediaOptions(AgoraScreenShareConfig::instance().options()); // not awaited
    }
}

QCoro::Task<> AgoraScreenShareActions::stopScreenShare()
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> stopping = current->stopScreenCapture();
        co_await stopping;
    }
}

QCoro::Task<> AgoraScreenShareActions::endScreenShare()
{
    auto stopping = stopScreenShare();
    co_await std::move(stopping);
    auto leaving = leaveShareChannel();
    co_await std::move(leaving);
    m_loopbackPid = -1;
}

QCoro::Task<> AgoraScreenShareActions::enableLoopBackAction(bool enabled)
{
    serviceLog().warning(enabled ? QStringLiteral("true") : QStringLiteral("false"));
    RtcEngine *const current = engine();
    if (current == nullptr) {
        co_return;
    }
    try {
        QFuture<void> enabling = current->enableLoopbackRecording(enabled);
        co_await enabling;
    } catch (const std::exception &error) {
        serviceLog().warning(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> AgoraScreenShareActions::startReceiveStreamByPid(qint64 pid)
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> audio = current->muteRemoteAudioStream(pid, false);
        co_await audio;
    }
    if (RtcEngine *const current = engine()) {
        QFuture<void> video = current->muteRemoteVideoStream(pid, false);
        co_await video;
    }
}

QCoro::Task<> AgoraScreenShareActions::endReceiveStreamByPid(qint64 pid)
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> audio = current->muteRemoteAudioStream(pid, true);
        co_await audio;
    }
    if (RtcEngine *const current = engine()) {
        QFuture<void> video = current->muteRemoteVideoStream(pid, true);
        co_await video;
    }
}

QCoro::Task<> AgoraScreenShareActions::muteVolumeForBroadcaster(bool mute)
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> muting = current->muteLocalAudioStream(mute);
        co_await muting;
    }
}

QCoro::Task<> AgoraScreenShareActions::muteVolumeForAudience(bool mute)
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> muting = current->muteAllRemoteAudioStreams(mute);
        co_await muting;
    }
}

QCoro::Task<> AgoraScreenShareActions::setVolumeForBroadcaster(int volume)
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> adjusting = current->adjustLoopbackSignalVolume(volume);
        co_await adjusting;
    }
}

QCoro::Task<> AgoraScreenShareActions::setVolumeForAudience(int volume)
{
    if (RtcEngine *const current = engine()) {
        (void)current->adjustPlaybackSignalVolume(volume); // not awaited
    }
    co_return;
}

QCoro::Task<> AgoraScreenShareActions::startPreview()
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> starting = current->startPreview(VideoSourceType::videoSourceScreenPrimary);
        co_await starting;
    }
}

QCoro::Task<> AgoraScreenShareActions::stopPreview()
{
    if (RtcEngine *const current = engine()) {
        QFuture<void> stopping = current->stopPreview(VideoSourceType::videoSourceScreenPrimary);
        co_await stopping;
    }
}

} // namespace zeph
