#pragma once

#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/models/channel.h"
#include "data/models/voice_quality.h"
#include "data/sdk/rtc/rtc_records.h"

#include <QHash>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <variant>

namespace zeph {

struct MixerInitialize {
    friend bool operator==(const MixerInitialize &, const MixerInitialize &) = default;
};
/// Enter a voice channel (sent by the holder when the server's current voice channel changes).
struct MixerChannelEnter {
    QString id;
    QString name;
    QString areaId;
    int level = 0;
    QList<int> disableText;
    QList<int> disableVoice;
    int textGapSecond = 0;
    friend bool operator==(const MixerChannelEnter &, const MixerChannelEnter &) = default;
};
/// Leave the voice channel; `notifyServer` asks the server to take the user out, else the
/// current voice channel is only cleared here. `reason` says why (logged, told to listeners).
struct MixerChannelExit {
    bool notifyServer = false;
    QString reason;
    friend bool operator==(const MixerChannelExit &, const MixerChannelExit &) = default;
};
struct MixerChannelInfoUpdated {
    Channel channel;
    friend bool operator==(const MixerChannelInfoUpdated &, const MixerChannelInfoUpdated &) = default;
};
/// Switch (`updateState`) or only re-apply the microphone; `silent` plays no tone.
struct MixerToggleMicrophone {
    bool enabled = true;
    bool updateState = true;
    bool silent = false;
    friend bool operator==(const MixerToggleMicrophone &, const MixerToggleMicrophone &) = default;
};
struct MixerToggleHeadset {
    bool enabled = true;
    bool silent = false;
    friend bool operator==(const MixerToggleHeadset &, const MixerToggleHeadset &) = default;
};
/// A voice ban started (with its end, ms since the epoch) or ended.
struct MixerAreaForcedMutedChanged {
    bool disabled = false;
    std::optional<qint64> endTime;
    friend bool operator==(const MixerAreaForcedMutedChanged &, const MixerAreaForcedMutedChanged &) = default;
};
struct MixerVoiceForbiddenChanged {
    std::optional<qint64> disableVoiceTo;
    friend bool operator==(const MixerVoiceForbiddenChanged &, const MixerVoiceForbiddenChanged &) = default;
};
/// Ask the server when the user's voice ban in `areaId` ends.
struct MixerMuteDurationFetching {
    QString areaId;
    friend bool operator==(const MixerMuteDurationFetching &, const MixerMuteDurationFetching &) = default;
};
struct MixerAreaPrivilegeChanged {
    int level = 0;
    friend bool operator==(const MixerAreaPrivilegeChanged &, const MixerAreaPrivilegeChanged &) = default;
};
struct MixerIdentityGroupMutedAltering {
    friend bool operator==(const MixerIdentityGroupMutedAltering &, const MixerIdentityGroupMutedAltering &) = default;
};
struct MixerConnectionStatusChanged {
    ConnectionStatus status = ConnectionStatus::connecting;
    friend bool operator==(const MixerConnectionStatusChanged &, const MixerConnectionStatusChanged &) = default;
};
struct MixerConnectionDelayChanged {
    std::chrono::milliseconds delay{0};
    friend bool operator==(const MixerConnectionDelayChanged &, const MixerConnectionDelayChanged &) = default;
};
/// Speaking levels by user id, from the engine.
struct MixerUserVoiceVolumeChanged {
    QHash<QString, double> data;
    friend bool operator==(const MixerUserVoiceVolumeChanged &, const MixerUserVoiceVolumeChanged &) = default;
};
struct MixerSpeechModeChanged {
    bool isFreeSpeech = true;
    friend bool operator==(const MixerSpeechModeChanged &, const MixerSpeechModeChanged &) = default;
};
struct MixerHotkeyCodeStartRecording {
    HotkeyRecordingType type = HotkeyRecordingType::none;
    friend bool operator==(const MixerHotkeyCodeStartRecording &, const MixerHotkeyCodeStartRecording &) = default;
};
struct MixerHotkeyCodeChange {
    HotkeyKeys keyCodes;
    friend bool operator==(const MixerHotkeyCodeChange &, const MixerHotkeyCodeChange &) = default;
};
struct MixerHotkeyCodeEndRecording {
    bool cancelled = false;
    HotkeyKeys keyCodes;
    friend bool operator==(const MixerHotkeyCodeEndRecording &, const MixerHotkeyCodeEndRecording &) = default;
};
struct MixerHotkeyCodeClear {
    HotkeyRecordingType type = HotkeyRecordingType::none;
    friend bool operator==(const MixerHotkeyCodeClear &, const MixerHotkeyCodeClear &) = default;
};
struct MixerVoiceSettingFetch {
    friend bool operator==(const MixerVoiceSettingFetch &, const MixerVoiceSettingFetch &) = default;
};
struct MixerVoiceSettingHotkeyFetch {
    friend bool operator==(const MixerVoiceSettingHotkeyFetch &, const MixerVoiceSettingHotkeyFetch &) = default;
};
/// The voice detail setting; `sync` also stores the voice settings on the server.
struct MixerShowVoiceChannelDetailChanged {
    bool show = true;
    bool sync = false;
    friend bool operator==(const MixerShowVoiceChannelDetailChanged &, const MixerShowVoiceChannelDetailChanged &) = default;
};
/// The first push-to-talk notice was shown (handled one at a time).
struct MixerDidFinishFirstSpeechWithButton {
    friend bool operator==(const MixerDidFinishFirstSpeechWithButton &, const MixerDidFinishFirstSpeechWithButton &) = default;
};
struct MixerAiChanged {
    bool enabled = true;
    friend bool operator==(const MixerAiChanged &, const MixerAiChanged &) = default;
};
struct MixerEchoCancellationChange {
    bool enabled = true;
    friend bool operator==(const MixerEchoCancellationChange &, const MixerEchoCancellationChange &) = default;
};
struct MixerEchoCancellationLevelChange {
    int level = 100;
    friend bool operator==(const MixerEchoCancellationLevelChange &, const MixerEchoCancellationLevelChange &) = default;
};
struct MixerMicrophoneBoostChange {
    bool enabled = false;
    friend bool operator==(const MixerMicrophoneBoostChange &, const MixerMicrophoneBoostChange &) = default;
};
struct MixerMicrophoneBoostLevelChange {
    int level = 0;
    friend bool operator==(const MixerMicrophoneBoostLevelChange &, const MixerMicrophoneBoostLevelChange &) = default;
};
/// A microphone or headset volume, 0 to 1.
struct MixerVolumeUpdate {
    double volume = 0.0;
    VoiceDeviceType type = VoiceDeviceType::microphone;
    friend bool operator==(const MixerVolumeUpdate &, const MixerVolumeUpdate &) = default;
};
struct StartMicTester {
    friend bool operator==(const StartMicTester &, const StartMicTester &) = default;
};
struct StopMicTester {
    friend bool operator==(const StopMicTester &, const StopMicTester &) = default;
};
struct MixerTesterMicVolumeUpdate {
    double volume = 0.0;
    friend bool operator==(const MixerTesterMicVolumeUpdate &, const MixerTesterMicVolumeUpdate &) = default;
};

using MixerEvent = std::variant<
    MixerInitialize, MixerChannelEnter, MixerChannelExit, MixerChannelInfoUpdated, MixerToggleMicrophone, MixerToggleHeadset,
    MixerAreaForcedMutedChanged, MixerVoiceForbiddenChanged, MixerMuteDurationFetching, MixerAreaPrivilegeChanged,
    MixerIdentityGroupMutedAltering, MixerConnectionStatusChanged, MixerConnectionDelayChanged, MixerUserVoiceVolumeChanged,
    MixerSpeechModeChanged, MixerHotkeyCodeStartRecording, MixerHotkeyCodeChange, MixerHotkeyCodeEndRecording,
    MixerHotkeyCodeClear, MixerVoiceSettingFetch, MixerVoiceSettingHotkeyFetch, MixerShowVoiceChannelDetailChanged,
    MixerDidFinishFirstSpeechWithButton, MixerAiChanged, MixerEchoCancellationChange, MixerEchoCancellationLevelChange,
    MixerMicrophoneBoostChange, MixerMicrophoneBoostLevelChange, MixerVolumeUpdate, StartMicTester, StopMicTester,
    MixerTesterMicVolumeUpdate>;

} // namespace zeph
