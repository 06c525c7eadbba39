#pragma once

#include "data/models/voice_device.h"
#include "data/models/voice_quality.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace zeph {

/// The voice engine's audio devices and the user's choices. A device choice is a device id,
/// "default" (whatever device the system uses by default) or "" for none.
struct VoiceSettingState {
    static inline const QString kDefaultChoice = QStringLiteral("default");

    QList<VoiceDevice> microphoneDeviceList;
    QString selectedMicrophoneDeviceId;
    QList<VoiceDevice> headsetDeviceList;
    QString selectedHeadsetDeviceId;
    VoiceQualityMode audioQuality = VoiceQualityMode::normal;
    double inputSensitivity = 0.0;
    bool autoInputSensitivity = true;

    [[nodiscard]] const QList<VoiceDevice> &devices(VoiceDeviceType type) const;
    [[nodiscard]] const QString &selected(VoiceDeviceType type) const;
    [[nodiscard]] VoiceSettingState withDevices(VoiceDeviceType type, QList<VoiceDevice> devices) const;
    [[nodiscard]] VoiceSettingState withSelected(VoiceDeviceType type, QString choice) const;
    /// The id of the device flagged default in the type's list; "" when none is.
    [[nodiscard]] QString getDefaultDeviceId(VoiceDeviceType type) const;

    /// Devices compare by id: a device that only changes its name makes no new state.
    friend bool operator==(const VoiceSettingState &a, const VoiceSettingState &b);
};

/// The persisted record: the two choices.
[[nodiscard]] json_qt::Json voiceSettingRecord(const VoiceSettingState &state);
/// The initial state with the record's two choices; none unless both are text.
[[nodiscard]] std::optional<VoiceSettingState> voiceSettingStateFromRecord(const json_qt::Json &record);
/// The choice the poll makes after reading `devices`: none to keep the current one.
/// `previousDefaultId` is the default device's id before the read.
[[nodiscard]] std::optional<QString> followedChoice(const QString &choice, const QString &previousDefaultId,
                                                    const QList<VoiceDevice> &devices);

/// "VoiceDeviceType.microphone", "VoiceQualityMode.normal".
[[nodiscard]] QString toString(VoiceDeviceType type);
[[nodiscard]] QString toString(VoiceQualityMode mode);

struct VoiceSettingInitial {
    friend bool operator==(const VoiceSettingInitial &, const VoiceSettingInitial &) = default;
};
/// Apply a device of the type: its id, or "default" for the system's default device.
struct VoiceSettingDeviceChanged {
    VoiceDeviceType type = VoiceDeviceType::microphone;
    QString deviceId;
    bool showToast = false;
    [[nodiscard]] bool isDefault() const { return deviceId == VoiceSettingState::kDefaultChoice; }
    friend bool operator==(const VoiceSettingDeviceChanged &, const VoiceSettingDeviceChanged &) = default;
};
/// The poll's read of one type's devices (the holder's own).
struct VoiceSettingDevicesChanged {
    VoiceDeviceType type = VoiceDeviceType::microphone;
    friend bool operator==(const VoiceSettingDevicesChanged &, const VoiceSettingDevicesChanged &) = default;
};
struct VoiceSettingAudioQualityChanged {
    VoiceQualityMode audioQuality = VoiceQualityMode::normal;
    friend bool operator==(const VoiceSettingAudioQualityChanged &, const VoiceSettingAudioQualityChanged &) = default;
};
struct VoiceSettingInputSensitivityChanged {
    double inputSensitivity = 0.0;
    friend bool operator==(const VoiceSettingInputSensitivityChanged &, const VoiceSettingInputSensitivityChanged &) = default;
};
struct VoiceSettingAutoInputSensitivityChanged {
    bool autoInputSensitivity = true;
    friend bool operator==(const VoiceSettingAutoInputSensitivityChanged &, const VoiceSettingAutoInputSensitivityChanged &) = default;
};

using VoiceSettingEvent = std::variant<VoiceSettingInitial, VoiceSettingDeviceChanged, VoiceSettingDevicesChanged,
                                       VoiceSettingAudioQualityChanged, VoiceSettingInputSensitivityChanged,
                                       VoiceSettingAutoInputSensitivityChanged>;

} // namespace zeph
