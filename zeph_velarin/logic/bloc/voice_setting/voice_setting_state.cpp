#include "logic/bloc/voice_setting/voice_setting_state.h"

#include <algorithm>

namespace zeph {

namespace {

bool sameIds(const QList<VoiceDevice> &a, const QList<VoiceDevice> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const VoiceDevice &x, const VoiceDevice &y) { return x.deviceId == y.deviceId; });
}

} // namespace

const QList<VoiceDevice> &VoiceSettingState::devices(VoiceDeviceType type) const
{
    return type == VoiceDeviceType::microphone ? microphoneDeviceList : headsetDeviceList;
}

const QString &VoiceSettingState::selected(VoiceDeviceType type) const
{
    return type == VoiceDeviceType::microphone ? selectedMicrophoneDeviceId : selectedHeadsetDeviceId;
}

VoiceSettingState VoiceSettingState::withDevices(VoiceDeviceType type, QList<VoiceDevice> list) const
{
    VoiceSettingState next = *this;
    (type == VoiceDeviceType::microphone ? next.microphoneDeviceList : next.headsetDeviceList) = std::move(list);
    return next;
}

VoiceSettingState VoiceSettingState::withSelected(VoiceDeviceType type, QString choice) const
{
    VoiceSettingState next = *this;
    (type == VoiceDeviceType::microphone ? next.selectedMicrophoneDeviceId : next.selectedHeadsetDeviceId) = std::move(choice);
    return next;
}

QString VoiceSettingState::getDefaultDeviceId(VoiceDeviceType type) const
{
    return VoiceDeviceListExt::defaultDeviceId(devices(type));
}

bool operator==(const VoiceSettingState &a, const VoiceSettingState &b)
{
    return a.selectedMicrophoneDeviceId == b.selectedMicrophoneDeviceId && a.selectedHeadsetDeviceId == b.selectedHeadsetDeviceId
        && sameIds(a.microphoneDeviceList, b.microphoneDeviceList) && sameIds(a.headsetDeviceList, b.headsetDeviceList)
        && a.audioQuality == b.audioQuality && a.inputSensitivity == b.inputSensitivity
        && a.autoInputSensitivity == b.autoInputSensitivity;
}

json_qt::Json voiceSettingRecord(const VoiceSettingState &state)
{
    json_qt::Json record = json_qt::Json::object();
    record["selectedMicrophoneDeviceId"] = state.selectedMicrophoneDeviceId;
    record["selectedHeadsetDeviceId"] = state.selectedHeadsetDeviceId;
    return record;
}

std::optional<VoiceSettingState> voiceSettingStateFromRecord(const json_qt::Json &record)
{
    if (!record.is_object()) {
        return std::nullopt;
    }
    const auto microphone = record.find("selectedMicrophoneDeviceId");
    const auto headset = record.find("selectedHeadsetDeviceId");
    if (microphone == record.end() || headset == record.end() || !microphone->is_string() || !headset->is_string()) {
        return std::nullopt;
    }
    VoiceSettingState state;
    state.selectedMicrophoneDeviceId = microphone->get<QString>();
    state.selectedHeadsetDeviceId = headset->get<QString>();
    return state;
}

std::optional<QString> followedChoice(const QString &choice, const QString &previousDefaultId, const QList<VoiceDevice> &devices)
{
    if (devices.isEmpty()) {
        return std::nullopt;
    }
    if (choice == VoiceSettingState::kDefaultChoice) {
        // The system switched its default device: the engine is told again.
        if (VoiceDeviceListExt::defaultDeviceId(devices) != previousDefaultId) {
            return VoiceSettingState::kDefaultChoice;
        }
        return std::nullopt;
    }
    if (!VoiceDeviceListExt::getDevice(devices, choice)) {
        const VoiceDevice &first = devices.first();
        return first.isDefault ? VoiceSettingState::kDefaultChoice : first.deviceId;
    }
    return std::nullopt;
}

QString toString(VoiceDeviceType type)
{
    return type == VoiceDeviceType::microphone ? QStringLiteral("VoiceDeviceType.microphone")
                                               : QStringLiteral("VoiceDeviceType.headset");
}

QString toString(VoiceQualityMode mode)
{
    switch (mode) {
    case VoiceQualityMode::music:
        return QStringLiteral("VoiceQualityMode.music");
    case VoiceQualityMode::speech:
        return QStringLiteral("VoiceQualityMode.speech");
    case VoiceQualityMode::normal:
        break;
    }
    return QStringLiteral("VoiceQualityMode.normal");
}

} // namespace zeph
