#include "rtc_standin/test_control.h"

#include "rtc_standin/sdk_private.h"
#include "rtc_standin/trtc_sdk.h"

namespace rtc_standin {
namespace test_control {

QList<CallRecord> callLog(const TrtcSdk *sdk) { return TestControlAccess::of(sdk).calls; }

QList<CallRecord> callsNamed(const TrtcSdk *sdk, const QString &call)
{
    QList<CallRecord> named;
    for (const CallRecord &record : TestControlAccess::of(sdk).calls) {
        if (record.call == call) {
            named.push_back(record);
        }
    }
    return named;
}

void clearCallLog(TrtcSdk *sdk) { TestControlAccess::of(sdk).calls.clear(); }

void injectCallback(TrtcSdk *sdk, const QString &kind, const Json &payload)
{
    QMetaObject::invokeMethod(sdk, [sdk, kind, payload] { TestControlAccess::deliver(sdk, kind, payload); }, Qt::QueuedConnection);
}

void failNextEnter(TrtcSdk *sdk, int code) { TestControlAccess::of(sdk).failNextEnter = code < 0 ? code : error::kEnterFailed; }

void dropConnection(TrtcSdk *sdk)
{
    TestControlAccess::of(sdk).post([](SdkEngine &e) { e.dropConnection(); });
}

void setDevices(TrtcSdk *sdk, int type, const QList<std::pair<QString, QString>> &devices)
{
    TestControlAccess::Data &d = TestControlAccess::of(sdk);
    d.deviceOverrides[type] = devices;
    d.currentDevice.erase(type);
    QMetaObject::invokeMethod(sdk, [sdk, type] {
        TestControlAccess::deliver(sdk, QString::fromLatin1(callback::kDeviceChange), Json{{"deviceId", ""}, {"type", type}, {"state", 0}});
    }, Qt::QueuedConnection);
}

void clearDevices(TrtcSdk *sdk, int type)
{
    TestControlAccess::Data &d = TestControlAccess::of(sdk);
    d.deviceOverrides.erase(type);
    d.currentDevice.erase(type);
}

TrtcSdk *createPeer() { return new TrtcSdk; }

int lastOwnLevel(const TrtcSdk *sdk) { return TestControlAccess::of(sdk).engine->lastOwnLevel.load(); }

} // namespace test_control
} // namespace rtc_standin
