#include "rtc_standin/trtc_device_manager.h"

#include "rtc_standin/sdk_private.h"
#include "rtc_standin/trtc_sdk.h"

#include <QAudioDevice>
#include <QFuture>
#include <QMediaDevices>

namespace rtc_standin {
namespace {

using DeviceList = QList<std::pair<QString, QString>>;

DeviceList systemDevices(int type)
{
    const QList<QAudioDevice> devices = type == device_type::kMicrophone ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
    DeviceList list;
    for (const QAudioDevice &device : devices) {
        const std::pair<QString, QString> entry{QString::fromUtf8(device.id()), device.description()};
        if (device.isDefault()) {
            list.prepend(entry);
        } else {
            list.push_back(entry);
        }
    }
    return list;
}

} // namespace

TrtcDeviceManager::TrtcDeviceManager(TrtcSdk *sdk) : m_sdk(sdk) {}

namespace {

/// The devices of a type as listed, the default first; microphones end with the tone.
DeviceList listed(const TestControlAccess::Data &d, int type)
{
    if (type != device_type::kMicrophone && type != device_type::kSpeaker) {
        return {};
    }
    const auto overridden = d.deviceOverrides.find(type);
    DeviceList list = overridden != d.deviceOverrides.end() ? overridden->second : systemDevices(type);
    if (type == device_type::kMicrophone) {
        list.push_back({QString::fromLatin1(kToneDeviceId), QString::fromUtf8(kToneDeviceName)});
    }
    return list;
}

} // namespace

QFuture<Json> TrtcDeviceManager::getDevicesList(int type)
{
    TestControlAccess::record(m_sdk, QStringLiteral("getDevicesList"), Json{{"type", type}});
    const TestControlAccess::Data &d = TestControlAccess::of(m_sdk);
    const QString current = currentDeviceId(type);
    Json devices = Json::array();
    for (const auto &[id, name] : listed(d, type)) {
        devices.push_back(Json{{"deviceId", id}, {"deviceName", name}, {"isDefault", id == current}});
    }
    return QtFuture::makeReadyFuture(Json{{"deviceList", devices}});
}

QFuture<void> TrtcDeviceManager::setCurrentDevice(int type, const QString &deviceId)
{
    TestControlAccess::record(m_sdk, QStringLiteral("setCurrentDevice"), Json{{"type", type}, {"deviceId", deviceId}});
    TestControlAccess::Data &d = TestControlAccess::of(m_sdk);
    const DeviceList list = listed(d, type);
    const bool known = std::any_of(list.begin(), list.end(), [&deviceId](const auto &entry) { return entry.first == deviceId; });
    if (!known) {
        QMetaObject::invokeMethod(m_sdk, [sdk = m_sdk] {
            TestControlAccess::deliver(sdk, QString::fromLatin1(callback::kWarning),
                                       Json{{"warningCode", 1002}, {"warningMsg", "unknown device"}, {"extraInfo", Json::object()}});
        }, Qt::QueuedConnection);
        return QtFuture::makeReadyFuture();
    }
    d.currentDevice[type] = deviceId;
    if (type == device_type::kMicrophone) {
        return d.postDone([deviceId](SdkEngine &e) { e.setInputDevice(deviceId); });
    }
    return d.postDone([deviceId](SdkEngine &e) { e.setOutputDevice(deviceId); });
}

QString TrtcDeviceManager::currentDeviceId(int type) const
{
    const TestControlAccess::Data &d = TestControlAccess::of(m_sdk);
    const auto chosen = d.currentDevice.find(type);
    if (chosen != d.currentDevice.end()) {
        return chosen->second;
    }
    const DeviceList list = listed(d, type);
    return list.isEmpty() ? QString() : list.front().first;
}

QFuture<bool> TrtcDeviceManager::getCurrentDeviceMute(int type)
{
    TestControlAccess::record(m_sdk, QStringLiteral("getCurrentDeviceMute"), Json{{"type", type}});
    const TestControlAccess::Data &d = TestControlAccess::of(m_sdk);
    const auto muted = d.deviceMuted.find(type);
    return QtFuture::makeReadyFuture(muted != d.deviceMuted.end() && muted->second);
}

void TrtcDeviceManager::setCurrentDeviceMute(int type, bool mute)
{
    TestControlAccess::record(m_sdk, QStringLiteral("setCurrentDeviceMute"), Json{{"type", type}, {"mute", mute}});
    TestControlAccess::Data &d = TestControlAccess::of(m_sdk);
    if (type != device_type::kMicrophone && type != device_type::kSpeaker) {
        return;
    }
    d.deviceMuted[type] = mute;
    if (type == device_type::kMicrophone) {
        d.post([mute](SdkEngine &e) { e.setInputMuted(mute); });
    } else {
        d.post([mute](SdkEngine &e) { e.setOutputMuted(mute); });
    }
}

QFuture<void> TrtcDeviceManager::startMicDeviceTest(int intervalMs)
{
    TestControlAccess::record(m_sdk, QStringLiteral("startMicDeviceTest"), Json{{"interval", intervalMs}});
    return TestControlAccess::of(m_sdk).postDone([intervalMs](SdkEngine &e) { e.startMicTest(intervalMs); });
}

void TrtcDeviceManager::stopMicDeviceTest()
{
    TestControlAccess::record(m_sdk, QStringLiteral("stopMicDeviceTest"), Json::object());
    TestControlAccess::of(m_sdk).post([](SdkEngine &e) { e.stopMicTest(); });
}

} // namespace rtc_standin
