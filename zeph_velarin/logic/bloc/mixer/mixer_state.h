#pragma once

#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/models/channel.h"
#include "data/sdk/rtc/rtc_records.h"
#include "etc/network/network_records.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace zeph {

/// The user's voice session: the channel it is in, the microphone and headset switches and
/// volumes, the speech mode and hotkey bindings, audio processing, the voice ban and the
/// connection. A plain value; the holder publishes a new one for every change.
struct MixerState {
    static constexpr double kDefaultMicrophoneVolume = 0.65;
    static constexpr double kDefaultHeadsetVolume = 1.0;
    /// A ban counts as over this long before its stated end.
    static constexpr qint64 kForceMuteMarginMs = 100;

    qint64 forceMutedEndTime = 0;
    HotkeyRecordingType hotkeyRecordingType = HotkeyRecordingType::none;
    bool showVoiceChannelDetailSetting = true;
    bool microphoneEnabled = true;
    double microphoneVolume = kDefaultMicrophoneVolume;
    bool headsetEnabled = true;
    double headsetVolume = kDefaultHeadsetVolume;
    bool isFreeSpeech = true;
    bool ai = true;
    bool echoCancellation = true;
    int echoCancellationLevel = 100;
    /// Always on: nothing switches noise suppression.
    bool noiseSuppression = true;
    int noiseSuppressionLevel = 120;
    bool microphoneBoost = false;
    int microphoneBoostLevel = 0;
    bool voiceEntered = false;
    bool canFirstSpeechWithButton = true;
    bool isTesterRecording = false;
    double microphoneTesterVolume = 0.0;
    HotkeyKeys speechHotkeyCode;
    HotkeyKeys microphoneHotkeyCode;
    HotkeyKeys headsetHotkeyCode;
    HotkeyKeys musicBotHotkeyCode;
    HotkeyKeys freeSpeechHotkeyCode;
    std::chrono::milliseconds networkDelay{0};
    double realtimeVolume = 0.0;
    ConnectionStatus connectionStatus = ConnectionStatus::connecting;
    int level = 0;
    QString channelId;
    QString channelName;
    QString channelAreaId;
    QList<int> channelDisableVoice;

    /// The channel the user is in, none outside one.
    [[nodiscard]] std::optional<Channel> currentChannel() const;
    /// The user's member level may not speak in this channel.
    [[nodiscard]] bool isIdentityGroupMuted() const { return channelDisableVoice.contains(level); }
    /// A voice ban runs at `nowMs` (ms since the epoch; the clock when not given).
    [[nodiscard]] bool isForceMuted(std::optional<qint64> nowMs = std::nullopt) const;
    [[nodiscard]] bool microphoneIsForbidden(std::optional<qint64> nowMs = std::nullopt) const
    {
        return isForceMuted(nowMs) || isIdentityGroupMuted();
    }
    /// The own level reaches the talking threshold (ZEPH_DEV_TALK_THRESHOLD, 0.01 by default).
    [[nodiscard]] bool personIsTalking() const;
    [[nodiscard]] NetworkDelayState networkDelayState() const;
    [[nodiscard]] QString speechHotkeyName() const;
    [[nodiscard]] bool voiceChannelDetailShow() const { return showVoiceChannelDetailSetting && !channelId.isEmpty(); }
    /// The binding of `type`; empty for none.
    [[nodiscard]] HotkeyKeys getHotkeyCode(HotkeyRecordingType type) const;
    /// Sets the binding of `type` (nothing for none).
    void setHotkeyCode(HotkeyRecordingType type, HotkeyKeys keys);
    /// The global hotkeys should be armed: no recording runs and a binding has a use.
    [[nodiscard]] bool shouldEnabledHotKeyTriggering() const;
    /// Arming depends on something that differs between the two states.
    [[nodiscard]] bool isHotkeyStateChanged(const MixerState &other) const;

    friend bool operator==(const MixerState &a, const MixerState &b);
};

/// The persisted record of the mixer: the two switches, the volumes as text and the first
/// push-to-talk notice flag of the user `uid`.
[[nodiscard]] json_qt::Json mixerRecord(const MixerState &state, const QString &uid);
/// The state a record gives (the initial state but for its members), none when a member has
/// the wrong type. Volumes above 1 become 1; a part that is not a number gives its default.
[[nodiscard]] std::optional<MixerState> mixerStateFromRecord(const json_qt::Json &record, const QString &uid);
/// "0.65,1.0": each volume in the shortest form that reads back to it, ".0" for whole numbers.
[[nodiscard]] QString volumesText(double microphone, double headset);

/// The voice settings the server keeps for the user.
struct VoiceSettingValues {
    bool isFreeSpeech = true;
    bool ai = true;
    bool echoCancellation = true;
    bool microphoneBoost = false;
    bool showVoiceChannelDetail = true;
    friend bool operator==(const VoiceSettingValues &, const VoiceSettingValues &) = default;
};

/// What reading the server's voice settings gave: the values read before the first failure
/// (defaults after it) and that failure's description, empty when the text read whole.
struct VoiceSettingRead {
    VoiceSettingValues values;
    QString error;
};

/// Reads the server's stored voice settings text; empty text gives the defaults without error.
[[nodiscard]] VoiceSettingRead readVoiceSettings(const QString &text);
/// The object stored on the server for `state`.
[[nodiscard]] json_qt::Json voiceSettingsRecord(const MixerState &state);

} // namespace zeph
