#include "rtc_standin/trtc_sdk.h"

#include "rtc_standin/trtc_device_manager.h"

#include <QFuture>

namespace rtc_standin {

struct TrtcSdk::Private {
    TrtcDeviceManager *deviceManager = nullptr;
    Listener listener;
};

TrtcSdk *TrtcSdk::sharedInstance()
{
    static auto *instance = new TrtcSdk;
    return instance;
}

TrtcSdk::TrtcSdk(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->deviceManager = new TrtcDeviceManager(this);
    d->deviceManager->setParent(this);
}

TrtcSdk::~TrtcSdk() = default;

TrtcDeviceManager *TrtcSdk::getDeviceManager() const { return d->deviceManager; }
void TrtcSdk::setLogLevel(int) {}
void TrtcSdk::registerListener(Listener listener) { d->listener = std::move(listener); }
void TrtcSdk::startSpeedTest(int, const QString &, const QString &) {}
void TrtcSdk::stopSpeedTest() {}
QFuture<int> TrtcSdk::enterRoom(const TrtcParams &, int) { return QtFuture::makeReadyFuture(error::kNoServer); }
QFuture<void> TrtcSdk::exitRoom() { return QtFuture::makeReadyFuture(); }
bool TrtcSdk::isInRoom() const { return false; }
QFuture<void> TrtcSdk::startLocalAudio(int) { return QtFuture::makeReadyFuture(); }
QFuture<void> TrtcSdk::stopLocalAudio() { return QtFuture::makeReadyFuture(); }
void TrtcSdk::muteLocalAudio(bool) {}
QFuture<void> TrtcSdk::muteAllRemoteAudio(bool) { return QtFuture::makeReadyFuture(); }
void TrtcSdk::setAudioCaptureVolume(int) {}
void TrtcSdk::setAudioPlayoutVolume(int) {}
QFuture<void> TrtcSdk::setRemoteAudioVolume(const QString &, int) { return QtFuture::makeReadyFuture(); }
QFuture<void> TrtcSdk::enableAudioVolumeEvaluation(int) { return QtFuture::makeReadyFuture(); }
bool TrtcSdk::callExperimentalAPI(const QString &) { return true; }
bool TrtcSdk::sendCustomCmdMsg(int, const QString &, bool, bool) { return false; }
QFuture<void> TrtcSdk::startSystemAudioLoopback(const QString &) { return QtFuture::makeReadyFuture(); }
void TrtcSdk::stopSystemAudioLoopback() {}
void TrtcSdk::setSystemAudioLoopbackVolume(int) {}
void TrtcSdk::setRoomServerUrl(const QString &) {}

void TrtcSdk::deliver(const QString &kind, const Json &payload)
{
    if (d->listener) {
        d->listener(kind, payload);
    }
}

void TrtcSdk::record(const QString &, const Json &) {}

} // namespace rtc_standin
