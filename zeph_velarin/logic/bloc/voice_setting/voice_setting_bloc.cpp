#include "logic/bloc/voice_setting/voice_setting_bloc.h"

#include "data/sdk/rtc/rtc_mixin.h"
#include "data/sdk/rtc/rtc_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "timing/durations.h"

#include <QStringList>

namespace zeph {

namespace {

const logging::Logger &voiceSettingLog()
{
    static const logging::Logger logger(QStringLiteral("bloc.voice_setting"));
    return logger;
}

QString deviceListText(const QList<VoiceDevice> &devices)
{
    QStringList parts;
    parts.reserve(devices.size());
    for (const VoiceDevice &device : devices) {
        parts.append(device.toString());
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

VoiceSettingBloc::VoiceSettingBloc(RTCMixin *engine, QObject *parent)
    : Hydrated(VoiceSettingState{}, parent)
    , m_engine(engine != nullptr ? engine : &RTCService(RTCType::trtc).engine())
{
    m_poll.setParent(this);
    m_poll.setInterval(timing::scaled(kPollInterval));
    connect(&m_poll, &QTimer::timeout, this, &VoiceSettingBloc::onPollTick);
    on<VoiceSettingInitial>(&VoiceSettingBloc::onInitial);
    on<VoiceSettingDeviceChanged>(&VoiceSettingBloc::onDeviceChanged);
    // Slow device queries never pile up: a read arriving while one runs is dropped.
    on<VoiceSettingDevicesChanged>(&VoiceSettingBloc::onDevicesChanged, bloc::Policy::droppable());
    on<VoiceSettingAudioQualityChanged>(&VoiceSettingBloc::onAudioQualityChanged);
    on<VoiceSettingInputSensitivityChanged>(&VoiceSettingBloc::onInputSensitivityChanged);
    on<VoiceSettingAutoInputSensitivityChanged>(&VoiceSettingBloc::onAutoInputSensitivityChanged);
    hydrate();
}

VoiceSettingBloc::~VoiceSettingBloc() = default;

std::optional<VoiceSettingBloc::Json> VoiceSettingBloc::toJson(const VoiceSettingState &state) const
{
    return voiceSettingRecord(state);
}

std::optional<VoiceSettingState> VoiceSettingBloc::fromJson(const Json &json) const
{
    return voiceSettingStateFromRecord(json);
}

void VoiceSettingBloc::cancelRunning()
{
    m_poll.stop();
    Hydrated::cancelRunning();
}

void VoiceSettingBloc::log(const QString &text) const { voiceSettingLog().info(text); }

void VoiceSettingBloc::onPollTick()
{
    if (isClosed()) {
        m_poll.stop();
        return;
    }
    const VoiceDeviceType type = m_nextPoll;
    m_nextPoll = type == VoiceDeviceType::microphone ? VoiceDeviceType::headset : VoiceDeviceType::microphone;
    add(VoiceSettingDevicesChanged{type});
}

QCoro::Task<> VoiceSettingBloc::onInitial(VoiceSettingInitial, Emitter out)
{
    m_poll.stop();
    RTCMixin *engine = m_engine;
    auto init = engine->init();
    co_await std::move(init);
    if (out.isDone()) {
        co_return;
    }
    log(QStringLiteral("VoiceSettingInitial"));
    QList<VoiceDevice> lists[2];
    for (const VoiceDeviceType type : {VoiceDeviceType::microphone, VoiceDeviceType::headset}) {
        log(QStringLiteral("VoiceSettingInitial ") + toString(type));
        auto listing = engine->getVoiceDeviceList(type);
        QList<VoiceDevice> devices = co_await std::move(listing);
        if (out.isDone()) {
            co_return;
        }
        const QString stored = state().selected(type);
        if (!stored.isEmpty()) {
            add(VoiceSettingDeviceChanged{type, stored, false});
        }
        lists[type == VoiceDeviceType::microphone ? 0 : 1] = std::move(devices);
    }
    log(deviceListText(lists[0]) + QLatin1Char(' ') + deviceListText(lists[1]));
    auto quality = engine->setAudioQuality(state().audioQuality);
    co_await std::move(quality);
    if (out.isDone()) {
        co_return;
    }
    out(state().withDevices(VoiceDeviceType::microphone, lists[0]).withDevices(VoiceDeviceType::headset, lists[1]));
    m_nextPoll = VoiceDeviceType::microphone;
    m_poll.start();
}

QCoro::Task<> VoiceSettingBloc::onDeviceChanged(VoiceSettingDeviceChanged event, Emitter out)
{
    RTCMixin *engine = m_engine;
    auto listing = engine->getVoiceDeviceList(event.type);
    const QList<VoiceDevice> devices = co_await std::move(listing);
    if (out.isDone()) {
        co_return;
    }
    const std::optional<VoiceDevice> found = event.isDefault() ? VoiceDeviceListExt::getDeviceDevice(devices)
                                                               : VoiceDeviceListExt::getDevice(devices, event.deviceId);
    if (found) {
        if (event.showToast) {
            log(QStringLiteral("device list: ") + state().selected(event.type) + QLatin1Char(',') + found->deviceId);
            ToastService::info((event.type == VoiceDeviceType::microphone ? kMicrophoneToast : kHeadsetToast)
                               + QStringLiteral("已变更为") + found->deviceName);
        }
        auto choosing = engine->setCurrentDevice(event.type, found->deviceId);
        co_await std::move(choosing);
        if (out.isDone()) {
            co_return;
        }
    }
    out(state().withSelected(event.type, event.deviceId));
}

QCoro::Task<> VoiceSettingBloc::onDevicesChanged(VoiceSettingDevicesChanged event, Emitter out)
{
    RTCMixin *engine = m_engine;
    auto listing = engine->getVoiceDeviceList(event.type);
    QList<VoiceDevice> devices = co_await std::move(listing);
    if (out.isDone()) {
        co_return;
    }
    log(toString(event.type) + QLatin1Char(' ') + deviceListText(devices));
    const QString choice = state().selected(event.type);
    const QString previousDefault = state().getDefaultDeviceId(event.type);
    VoiceSettingState next = state().withDevices(event.type, devices);
    if (devices.isEmpty()) {
        next = next.withSelected(event.type, QString());
    }
    out(std::move(next));
    if (const std::optional<QString> followed = followedChoice(choice, previousDefault, devices)) {
        add(VoiceSettingDeviceChanged{event.type, *followed, true});
    }
}

QCoro::Task<> VoiceSettingBloc::onAudioQualityChanged(VoiceSettingAudioQualityChanged event, Emitter out)
{
    auto quality = m_engine->setAudioQuality(event.audioQuality);
    co_await std::move(quality);
    if (out.isDone()) {
        co_return;
    }
    VoiceSettingState next = state();
    next.audioQuality = event.audioQuality;
    out(std::move(next));
}

void VoiceSettingBloc::onInputSensitivityChanged(VoiceSettingInputSensitivityChanged event, Emitter out)
{
    m_engine->inputSensitivity = event.inputSensitivity;
    VoiceSettingState next = state();
    next.inputSensitivity = event.inputSensitivity;
    out(std::move(next));
}

void VoiceSettingBloc::onAutoInputSensitivityChanged(VoiceSettingAutoInputSensitivityChanged event, Emitter out)
{
    m_engine->autoInputSensitivity = event.autoInputSensitivity;
    VoiceSettingState next = state();
    next.autoInputSensitivity = event.autoInputSensitivity;
    out(std::move(next));
}

} // namespace zeph
