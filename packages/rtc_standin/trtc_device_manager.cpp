#include "rtc_standin/trtc_device_manager.h"

#include "rtc_standin/trtc_sdk.h"

#include <QFuture>

namespace rtc_standin {

TrtcDeviceManager::TrtcDeviceManager(TrtcSdk *sdk) : m_sdk(sdk) {}

QFuture<Json> TrtcDeviceManager::getDevicesList(int)
{
    return QtFuture::makeReadyFuture(Json{{"deviceList", Json::array()}});
}
QFuture<void> TrtcDeviceManager::setCurrentDevice(int, const QString &) { return QtFuture::makeReadyFuture(); }
QString TrtcDeviceManager::currentDeviceId(int) const { return {}; }
QFuture<bool> TrtcDeviceManager::getCurrentDeviceMute(int) { return QtFuture::makeReadyFuture(false); }
void TrtcDeviceManager::setCurrentDeviceMute(int, bool) {}
QFuture<void> TrtcDeviceManager::startMicDeviceTest(int) { return QtFuture::makeReadyFuture(); }
void TrtcDeviceManager::stopMicDeviceTest() {}

} // namespace rtc_standin
