#include "rtc_standin/trtc_sdk.h"

#include "rtc_standin/sdk_private.h"
#include "rtc_standin/trtc_device_manager.h"

#include <QFuture>
#include <QMediaDevices>
#include <QPointer>

#include <atomic>

namespace rtc_standin {
namespace {

std::atomic<bool> g_sharedHidden{false};
constexpr const char *kHidden = "<hidden>";
[[maybe_unused]] constexpr qsizetype kCallLogLimit = 4096;
const char *const kExperimentalApis[] = {"setFramework", "enableChorus", "setAudioQualityEx", "enableAudioANS",
                                         "enableAudioAEC", "enableAudioAGC"};

} // namespace

namespace test_control {
void hideSharedInstance(bool hidden) { g_sharedHidden = hidden; }
} // namespace test_control

TrtcSdk *TrtcSdk::sharedInstance()
{
    if (g_sharedHidden) {
        return nullptr;
    }
    static auto *instance = new TrtcSdk;
    return instance;
}

TrtcSdk::TrtcSdk(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->engine = new SdkEngine;
    d->engine->moveToThread(packageThread());
    d->deviceManager = new TrtcDeviceManager(this);
    d->deviceManager->setParent(this);
    connect(d->engine, &SdkEngine::raised, this, [this](const QString &kind, const QByteArray &payload) {
        deliver(kind, json_qt::parse(payload).value_or(Json()));
    });
    // A plugged or removed device is told as the SDK tells it; the lists are read again on demand.
    auto *devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::audioInputsChanged, this, [this] {
        deliver(QString::fromLatin1(callback::kDeviceChange), Json{{"deviceId", ""}, {"type", device_type::kMicrophone}, {"state", 2}});
    });
    connect(devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        deliver(QString::fromLatin1(callback::kDeviceChange), Json{{"deviceId", ""}, {"type", device_type::kSpeaker}, {"state", 2}});
    });
}

TrtcSdk::~TrtcSdk()
{
    d->engine->disconnect(this);
    d->engine->deleteLater();
}

TrtcDeviceManager *TrtcSdk::getDeviceManager() const { return d->deviceManager; }

void TrtcSdk::setLogLevel(int level)
{
    record(QStringLiteral("setLogLevel"), Json{{"level", level}});
    d->logLevel = level;
}

void TrtcSdk::registerListener(Listener listener)
{
    record(QStringLiteral("registerListener"), Json::object());
    d->listener = std::move(listener);
}

void TrtcSdk::startSpeedTest(int sdkAppId, const QString &userId, const QString &)
{
    record(QStringLiteral("startSpeedTest"), Json{{"sdkAppId", sdkAppId}, {"userId", userId}, {"userSig", kHidden}});
    d->post([](SdkEngine &e) { e.startSpeedTest(); });
}

void TrtcSdk::stopSpeedTest()
{
    record(QStringLiteral("stopSpeedTest"), Json::object());
    d->post([](SdkEngine &e) { e.stopSpeedTest(); });
}

QFuture<int> TrtcSdk::enterRoom(const TrtcParams &params, int scene)
{
    record(QStringLiteral("enterRoom"), Json{{"sdkAppId", params.sdkAppId}, {"userId", params.userId}, {"userSig", kHidden},
                                             {"roomId", params.roomId}, {"strRoomId", params.strRoomId}, {"role", params.role},
                                             {"streamId", params.streamId}, {"userDefineRecordId", params.userDefineRecordId},
                                             {"privateMapKey", params.privateMapKey.isEmpty() ? "" : kHidden},
                                             {"businessInfo", params.businessInfo}, {"scene", scene}});
    EnterRequest request;
    request.params = params;
    request.serverUrl = qEnvironmentVariable("WENDRO_RTC_ROOM_SERVER", d->serverUrl);
    request.injectedFailure = d->failNextEnter;
    d->failNextEnter.reset();
    d->inRoom = false;
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    QFuture<int> future = promise->future();
    d->post([request, promise](SdkEngine &e) { e.enter(request, promise); });
    // Whoever awaits the result finds the instance in its room (sendCustomCmdMsg works at once).
    return future.then(this, [this](int result) {
        d->inRoom = result > 0;
        return result;
    });
}

QFuture<void> TrtcSdk::exitRoom()
{
    record(QStringLiteral("exitRoom"), Json::object());
    d->inRoom = false;
    return d->postDone([](SdkEngine &e) { e.exit(); });
}

bool TrtcSdk::isInRoom() const { return d->inRoom; }

QFuture<void> TrtcSdk::startLocalAudio(int quality)
{
    record(QStringLiteral("startLocalAudio"), Json{{"quality", quality}});
    return d->postDone([](SdkEngine &e) { e.startLocalAudio(); });
}

QFuture<void> TrtcSdk::stopLocalAudio()
{
    record(QStringLiteral("stopLocalAudio"), Json::object());
    return d->postDone([](SdkEngine &e) { e.stopLocalAudio(); });
}

void TrtcSdk::muteLocalAudio(bool mute)
{
    record(QStringLiteral("muteLocalAudio"), Json{{"mute", mute}});
    d->post([mute](SdkEngine &e) { e.setMuteLocal(mute); });
}

QFuture<void> TrtcSdk::muteAllRemoteAudio(bool mute)
{
    record(QStringLiteral("muteAllRemoteAudio"), Json{{"mute", mute}});
    return d->postDone([mute](SdkEngine &e) { e.setMuteAllRemote(mute); });
}

void TrtcSdk::setAudioCaptureVolume(int volume)
{
    record(QStringLiteral("setAudioCaptureVolume"), Json{{"volume", volume}});
    d->post([volume](SdkEngine &e) { e.setCaptureVolume(volume); });
}

void TrtcSdk::setAudioPlayoutVolume(int volume)
{
    record(QStringLiteral("setAudioPlayoutVolume"), Json{{"volume", volume}});
    d->post([volume](SdkEngine &e) { e.setPlayoutVolume(volume); });
}

QFuture<void> TrtcSdk::setRemoteAudioVolume(const QString &userId, int volume)
{
    record(QStringLiteral("setRemoteAudioVolume"), Json{{"userId", userId}, {"volume", volume}});
    return d->postDone([userId, volume](SdkEngine &e) { e.setRemoteVolume(userId, volume); });
}

QFuture<void> TrtcSdk::enableAudioVolumeEvaluation(int intervalMs)
{
    record(QStringLiteral("enableAudioVolumeEvaluation"), Json{{"interval", intervalMs}});
    return d->postDone([intervalMs](SdkEngine &e) { e.setEvaluationInterval(intervalMs); });
}

bool TrtcSdk::callExperimentalAPI(const QString &jsonText)
{
    const std::optional<Json> document = json_qt::parse(jsonText);
    record(QStringLiteral("callExperimentalAPI"), document.value_or(Json(jsonText)));
    const QString api = document ? json_qt::textOr(*document, "api") : QString();
    const bool known = std::any_of(std::begin(kExperimentalApis), std::end(kExperimentalApis),
                                   [&api](const char *name) { return api == QLatin1String(name); });
    if (!known || !document->contains("params") || !(*document)["params"].is_object()) {
        QMetaObject::invokeMethod(this, [this] {
            deliver(QString::fromLatin1(callback::kWarning), Json{{"warningCode", 1001}, {"warningMsg", "unknown experimental call"}, {"extraInfo", Json::object()}});
        }, Qt::QueuedConnection);
        return false;
    }
    return true;
}

bool TrtcSdk::sendCustomCmdMsg(int cmdId, const QString &data, bool reliable, bool ordered)
{
    record(QStringLiteral("sendCustomCmdMsg"), Json{{"cmdId", cmdId}, {"data", data}, {"reliable", reliable}, {"ordered", ordered}});
    if (!d->inRoom) {
        return false;
    }
    d->post([cmdId, data](SdkEngine &e) { e.sendCustom(cmdId, data); });
    return true;
}

QFuture<void> TrtcSdk::startSystemAudioLoopback(const QString &path)
{
    record(QStringLiteral("startSystemAudioLoopback"), Json{{"path", path}});
    return d->postDone([](SdkEngine &e) { e.setLoopback(true); });
}

void TrtcSdk::stopSystemAudioLoopback()
{
    record(QStringLiteral("stopSystemAudioLoopback"), Json::object());
    d->post([](SdkEngine &e) { e.setLoopback(false); });
}

void TrtcSdk::setSystemAudioLoopbackVolume(int volume)
{
    record(QStringLiteral("setSystemAudioLoopbackVolume"), Json{{"volume", volume}});
    d->post([volume](SdkEngine &e) { e.setLoopbackVolume(volume); });
}

void TrtcSdk::setRoomServerUrl(const QString &url) { d->serverUrl = url; }

void TrtcSdk::deliver(const QString &kind, const Json &payload)
{
    if (kind == QLatin1String(callback::kEnterRoom)) {
        d->inRoom = payload.is_number_integer() && payload.get<qint64>() > 0;
    } else if (kind == QLatin1String(callback::kExitRoom)) {
        d->inRoom = false;
    }
    if (d->listener) {
        const Listener listener = d->listener;  // the listener may replace itself
        listener(kind, payload);
    }
}

void TrtcSdk::record([[maybe_unused]] const QString &call, [[maybe_unused]] const Json &args)
{
#ifdef RTC_STANDIN_TEST_CONTROL
    // Only tests read the call log (they set RTC_STANDIN_CALL_LOG); a client keeps none, and a
    // long test only the recent calls.
    if (!qEnvironmentVariableIsSet("RTC_STANDIN_CALL_LOG")) {
        return;
    }
    d->calls.push_back(CallRecord{call, args});
    if (d->calls.size() > kCallLogLimit) {
        d->calls.remove(0, kCallLogLimit / 2);
    }
#endif
}

} // namespace rtc_standin
