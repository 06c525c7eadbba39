#pragma once

// Test-only control of the stand-in SDK; compiled in when RTC_STANDIN_TEST_CONTROL is on (the
// default except in Release builds), where RTC_STANDIN_TEST_CONTROL is also defined for users.

#include "rtc_standin/trtc_types.h"

#include <QList>
#include <QString>

namespace rtc_standin {

class TrtcSdk;

/// One call made on an SDK instance or its device manager, as the SDK received it: the call's
/// name and its arguments (the user signature written as "<hidden>").
struct CallRecord {
    QString call;
    Json args;
};

namespace test_control {

/// The calls made on the instance since the last clearCallLog, in order: kept only while
/// RTC_STANDIN_CALL_LOG is set (the shared test main sets it), the last 2,048 to 4,096.
[[nodiscard]] QList<CallRecord> callLog(const TrtcSdk *sdk);
/// The calls of one name, in order.
[[nodiscard]] QList<CallRecord> callsNamed(const TrtcSdk *sdk, const QString &call);
void clearCallLog(TrtcSdk *sdk);

/// Delivers a callback to the instance's listener as if the SDK raised it (queued).
void injectCallback(TrtcSdk *sdk, const QString &kind, const Json &payload);
/// The next enterRoom ends with this result (negative) without reaching the room server.
void failNextEnter(TrtcSdk *sdk, int code);
/// Breaks the instance's room connection: onConnectionLost, onTryToReconnect, then
/// onConnectionRecovery once it has joined again.
void dropConnection(TrtcSdk *sdk);
/// Replaces the devices the instance lists for a type (id and name pairs; the first is the
/// system default); an empty list of microphones still lists the generated tone.
void setDevices(TrtcSdk *sdk, int type, const QList<std::pair<QString, QString>> &devices);
/// Back to the devices of QMediaDevices.
void clearDevices(TrtcSdk *sdk, int type);
/// A further instance standing for another client (owned by the caller).
[[nodiscard]] TrtcSdk *createPeer();
/// While true, TrtcSdk::sharedInstance gives null.
void hideSharedInstance(bool hidden);
/// The instance's own level (0..100) of the last evaluation interval, before the capture volume.
[[nodiscard]] int lastOwnLevel(const TrtcSdk *sdk);

} // namespace test_control
} // namespace rtc_standin
