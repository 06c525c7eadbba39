#include "logic/bloc/mixer/mixer_state.h"

#include "env_service/env_service.h"
#include "logic/hotkey/key_code_ext_on_set_int.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {

// A stored volume: 0 to 1, the default for anything that is not a finite number.
double storedVolume(double value, double fallback)
{
    if (!std::isfinite(value)) {
        return fallback;
    }
    return std::clamp(value, 0.0, 1.0);
}

double volumePart(const QStringList &parts, qsizetype index, double fallback)
{
    if (index >= parts.size()) {
        return fallback;
    }
    bool ok = false;
    const double value = parts.at(index).trimmed().toDouble(&ok);
    return ok ? storedVolume(value, fallback) : fallback;
}

QString shortestText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1String("inf"))
        && !text.contains(QLatin1String("nan"))) {
        text += QLatin1String(".0");
    }
    return text;
}

std::string firstSpeechKey(const QString &uid) { return "firstSpeechWithButton_" + uid.toStdString(); }

} // namespace

std::optional<Channel> MixerState::currentChannel() const
{
    if (channelId.isEmpty()) {
        return std::nullopt;
    }
    Channel channel;
    channel.id = channelId;
    channel.name = channelName;
    channel.areaId = channelAreaId;
    channel.disableVoice = channelDisableVoice;
    return channel;
}

bool MixerState::isForceMuted(std::optional<qint64> nowMs) const
{
    if (forceMutedEndTime == 0) {
        return false;
    }
    const qint64 now = nowMs.value_or(QDateTime::currentMSecsSinceEpoch());
    // Compared on the clock's side: any end the server sends stays within range.
    return forceMutedEndTime > now + kForceMuteMarginMs;
}

bool MixerState::personIsTalking() const
{
    return realtimeVolume >= env_service::EnvService::talkingThreshold();
}

NetworkDelayState MixerState::networkDelayState() const
{
    const qint64 ms = networkDelay.count();
    if (ms > 300) {
        return NetworkDelayState::bad;
    }
    if (ms > 100) {
        return NetworkDelayState::middle;
    }
    if (ms > 0) {
        return NetworkDelayState::good;
    }
    return NetworkDelayState::unknown;
}

QString MixerState::speechHotkeyName() const
{
    return KeyCodeExtOnSetInt::keyCodeNames(speechHotkeyCode);
}

HotkeyKeys MixerState::getHotkeyCode(HotkeyRecordingType type) const
{
    switch (type) {
    case HotkeyRecordingType::speech: return speechHotkeyCode;
    case HotkeyRecordingType::microphone: return microphoneHotkeyCode;
    case HotkeyRecordingType::headset: return headsetHotkeyCode;
    case HotkeyRecordingType::musicBot: return musicBotHotkeyCode;
    case HotkeyRecordingType::freeSpeech: return freeSpeechHotkeyCode;
    case HotkeyRecordingType::none: break;
    }
    return {};
}

void MixerState::setHotkeyCode(HotkeyRecordingType type, HotkeyKeys keys)
{
    switch (type) {
    case HotkeyRecordingType::speech: speechHotkeyCode = std::move(keys); break;
    case HotkeyRecordingType::microphone: microphoneHotkeyCode = std::move(keys); break;
    case HotkeyRecordingType::headset: headsetHotkeyCode = std::move(keys); break;
    case HotkeyRecordingType::musicBot: musicBotHotkeyCode = std::move(keys); break;
    case HotkeyRecordingType::freeSpeech: freeSpeechHotkeyCode = std::move(keys); break;
    case HotkeyRecordingType::none: break;
    }
}

bool MixerState::shouldEnabledHotKeyTriggering() const
{
    if (hotkeyRecordingType != HotkeyRecordingType::none) {
        return false;
    }
    if (!isFreeSpeech && !speechHotkeyCode.isEmpty()) {
        return true;
    }
    return !microphoneHotkeyCode.isEmpty() || !headsetHotkeyCode.isEmpty() || !musicBotHotkeyCode.isEmpty()
        || !freeSpeechHotkeyCode.isEmpty();
}

bool MixerState::isHotkeyStateChanged(const MixerState &other) const
{
    const bool recording = hotkeyRecordingType != HotkeyRecordingType::none;
    const bool otherRecording = other.hotkeyRecordingType != HotkeyRecordingType::none;
    return recording != otherRecording || isFreeSpeech != other.isFreeSpeech || speechHotkeyCode != other.speechHotkeyCode
        || microphoneHotkeyCode != other.microphoneHotkeyCode || headsetHotkeyCode != other.headsetHotkeyCode
        || musicBotHotkeyCode != other.musicBotHotkeyCode || freeSpeechHotkeyCode != other.freeSpeechHotkeyCode;
}

bool operator==(const MixerState &a, const MixerState &b)
{
    return a.forceMutedEndTime == b.forceMutedEndTime && a.hotkeyRecordingType == b.hotkeyRecordingType
        && a.showVoiceChannelDetailSetting == b.showVoiceChannelDetailSetting
        && a.microphoneEnabled == b.microphoneEnabled && a.microphoneVolume == b.microphoneVolume
        && a.headsetEnabled == b.headsetEnabled && a.headsetVolume == b.headsetVolume && a.isFreeSpeech == b.isFreeSpeech
        && a.ai == b.ai && a.echoCancellation == b.echoCancellation && a.echoCancellationLevel == b.echoCancellationLevel
        && a.noiseSuppression == b.noiseSuppression && a.noiseSuppressionLevel == b.noiseSuppressionLevel
        && a.microphoneBoost == b.microphoneBoost && a.microphoneBoostLevel == b.microphoneBoostLevel
        && a.voiceEntered == b.voiceEntered && a.canFirstSpeechWithButton == b.canFirstSpeechWithButton
        && a.isTesterRecording == b.isTesterRecording && a.microphoneTesterVolume == b.microphoneTesterVolume
        && a.speechHotkeyCode == b.speechHotkeyCode && a.microphoneHotkeyCode == b.microphoneHotkeyCode
        && a.headsetHotkeyCode == b.headsetHotkeyCode && a.musicBotHotkeyCode == b.musicBotHotkeyCode
        && a.freeSpeechHotkeyCode == b.freeSpeechHotkeyCode && a.networkDelay == b.networkDelay
        && a.realtimeVolume == b.realtimeVolume && a.connectionStatus == b.connectionStatus && a.level == b.level
        && a.channelId == b.channelId && a.channelName == b.channelName && a.channelAreaId == b.channelAreaId
        && a.channelDisableVoice == b.channelDisableVoice;
}

QString volumesText(double microphone, double headset)
{
    return shortestText(storedVolume(microphone, MixerState::kDefaultMicrophoneVolume)) + QLatin1Char(',')
        + shortestText(storedVolume(headset, MixerState::kDefaultHeadsetVolume));
}

json_qt::Json mixerRecord(const MixerState &state, const QString &uid)
{
    json_qt::Json record = json_qt::Json::object();
    record["microphoneEnabled"] = state.microphoneEnabled;
    record["headsetEnabled"] = state.headsetEnabled;
    record["volumes"] = volumesText(state.microphoneVolume, state.headsetVolume).toStdString();
    record[firstSpeechKey(uid)] = state.canFirstSpeechWithButton;
    return record;
}

std::optional<MixerState> mixerStateFromRecord(const json_qt::Json &record, const QString &uid)
{
    if (!record.is_object()) {
        return std::nullopt;
    }
    MixerState state;
    const auto readBool = [&record](const std::string &key, bool &into) {
        const auto it = record.find(key);
        if (it == record.end()) {
            return true;
        }
        if (!it->is_boolean()) {
            return false;
        }
        into = it->get<bool>();
        return true;
    };
    if (!readBool("microphoneEnabled", state.microphoneEnabled) || !readBool("headsetEnabled", state.headsetEnabled)
        || !readBool(firstSpeechKey(uid), state.canFirstSpeechWithButton)) {
        return std::nullopt;
    }
    const auto volumes = record.find("volumes");
    if (volumes != record.end() && volumes->is_string()) {
        const QStringList parts = QString::fromStdString(volumes->get<std::string>()).split(QLatin1Char(','));
        state.microphoneVolume = volumePart(parts, 0, MixerState::kDefaultMicrophoneVolume);
        state.headsetVolume = volumePart(parts, 1, MixerState::kDefaultHeadsetVolume);
    }
    return state;
}

VoiceSettingRead readVoiceSettings(const QString &text)
{
    VoiceSettingRead read;
    if (text.isEmpty()) {
        return read;
    }
    const std::optional<json_qt::Json> parsed = json_qt::parse(text);
    if (!parsed) {
        read.error = QStringLiteral("the voice settings are not JSON");
        return read;
    }
    if (!parsed->is_object()) {
        read.error = QStringLiteral("the voice settings are not an object");
        return read;
    }
    const json_qt::Json &object = *parsed;
    const auto isFreeSpeech = object.find("isFreeSpeech");
    if (isFreeSpeech == object.end() || !isFreeSpeech->is_boolean()) {
        read.error = QStringLiteral("the voice settings lack a boolean \"isFreeSpeech\"");
        return read;
    }
    read.values.isFreeSpeech = isFreeSpeech->get<bool>();
    const std::pair<const char *, bool VoiceSettingValues::*> optional[] = {
        {"ai", &VoiceSettingValues::ai},
        {"echoCancellation", &VoiceSettingValues::echoCancellation},
        {"microphoneBoost", &VoiceSettingValues::microphoneBoost},
        {"showVoiceChannelDetail", &VoiceSettingValues::showVoiceChannelDetail},
    };
    for (const auto &[key, member] : optional) {
        const auto it = object.find(key);
        if (it == object.end()) {
            continue;
        }
        if (!it->is_boolean()) {
            read.error = QStringLiteral("the voice setting \"%1\" is not a boolean").arg(QLatin1String(key));
            return read;
        }
        read.values.*member = it->get<bool>();
    }
    return read;
}

json_qt::Json voiceSettingsRecord(const MixerState &state)
{
    json_qt::Json record = json_qt::Json::object();
    record["isFreeSpeech"] = state.isFreeSpeech;
    record["echoCancellation"] = state.echoCancellation;
    record["noiseSuppression"] = true;
    record["microphoneBoost"] = state.microphoneBoost;
    record["ai"] = state.ai;
    record["showVoiceChannelDetail"] = state.showVoiceChannelDetailSetting;
    return record;
}

} // namespace zeph
