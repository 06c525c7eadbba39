#pragma once

// What TrtcSdk, its device manager and the test control share of one instance.

#include "rtc_standin/sdk_engine.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_sdk.h"

#include <QList>
#include <QPromise>

#include <map>
#include <optional>
#include <utility>

namespace rtc_standin {

struct TrtcSdk::Private {
    SdkEngine *engine = nullptr;
    TrtcDeviceManager *deviceManager = nullptr;
    Listener listener;
    bool inRoom = false;
    int logLevel = 5;
    QString serverUrl;
    QList<CallRecord> calls;
    std::optional<int> failNextEnter;
    std::map<int, QList<std::pair<QString, QString>>> deviceOverrides;
    std::map<int, QString> currentDevice;
    std::map<int, bool> deviceMuted;

    /// Runs `work` on the package's thread, in the order posted.
    template <typename Work>
    void post(Work work)
    {
        QMetaObject::invokeMethod(engine, [e = engine, work = std::move(work)]() mutable { work(*e); }, Qt::QueuedConnection);
    }
    /// Runs `work` there and completes the future after it.
    template <typename Work>
    QFuture<void> postDone(Work work)
    {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> future = promise->future();
        post([promise, work = std::move(work)](SdkEngine &e) mutable {
            work(e);
            promise->finish();
        });
        return future;
    }
};

/// The private parts of an instance, for the device manager and the test control.
struct TestControlAccess {
    using Data = TrtcSdk::Private;
    static TrtcSdk::Private &of(const TrtcSdk *sdk) { return *sdk->d; }
    static void deliver(TrtcSdk *sdk, const QString &kind, const Json &payload) { sdk->deliver(kind, payload); }
    static void record(TrtcSdk *sdk, const QString &call, const Json &args) { sdk->record(call, args); }
};

} // namespace rtc_standin
