#pragma once

#include "rtc_standin/trtc_types.h"

#include <QFuture>
#include <QObject>
#include <QString>

namespace rtc_standin {

class TrtcSdk;

/// The devices of one SDK instance: microphones (type 0) and speakers (type 1) over
/// QMediaDevices, the system default first; the generated tone is always listed as a
/// microphone and is the default when there is no other. Lives on the instance's thread.
class TrtcDeviceManager : public QObject {
    Q_OBJECT

public:
    /// {"deviceList": [{"deviceId", "deviceName", "isDefault"}...]}; an unknown type gives an
    /// empty list.
    QFuture<Json> getDevicesList(int type);
    /// Chooses the device by id; an unknown id keeps the current one (an onWarning says so).
    QFuture<void> setCurrentDevice(int type, const QString &deviceId);
    /// The id of the device in use (the default until one is chosen).
    [[nodiscard]] QString currentDeviceId(int type) const;
    /// Whether the device is muted: a muted microphone sends silence, a muted speaker plays none.
    QFuture<bool> getCurrentDeviceMute(int type);
    void setCurrentDeviceMute(int type, bool mute);
    /// Starts reading the microphone outside a room: onTestMicVolume every interval (ms).
    QFuture<void> startMicDeviceTest(int intervalMs);
    void stopMicDeviceTest();

private:
    friend class TrtcSdk;
    explicit TrtcDeviceManager(TrtcSdk *sdk);
    TrtcSdk *m_sdk;
};

} // namespace rtc_standin
