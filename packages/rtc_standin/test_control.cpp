#include "rtc_standin/test_control.h"

#include "rtc_standin/trtc_sdk.h"

namespace rtc_standin {
namespace test_control {

QList<CallRecord> callLog(const TrtcSdk *) { return {}; }
QList<CallRecord> callsNamed(const TrtcSdk *, const QString &) { return {}; }
void clearCallLog(TrtcSdk *) {}
void injectCallback(TrtcSdk *, const QString &, const Json &) {}
void failNextEnter(TrtcSdk *, int) {}
void dropConnection(TrtcSdk *) {}
void setDevices(TrtcSdk *, int, const QList<std::pair<QString, QString>> &) {}
void clearDevices(TrtcSdk *, int) {}
TrtcSdk *createPeer() { return new TrtcSdk; }
void hideSharedInstance(bool) {}
int lastOwnLevel(const TrtcSdk *) { return 0; }

} // namespace test_control
} // namespace rtc_standin
