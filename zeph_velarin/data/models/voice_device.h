#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace zeph {

/// One entry of the selection controls.
template <typename T>
struct Option {
    T value;
    QString label;
    std::function<QWidget *(QWidget *parent)> icon; ///< optional view drawn before the label
    QString description;
};

struct VoiceDevice {
    QString deviceId;
    QString deviceName;
    bool isDefault = false;

    /// The same device marked as the default one.
    [[nodiscard]] VoiceDevice copyWith() const { return VoiceDevice{deviceId, deviceName, true}; }
    /// "VoiceDevice(<name>[ - [default]])".
    [[nodiscard]] QString toString() const;
    friend bool operator==(const VoiceDevice &, const VoiceDevice &) = default;
};

namespace VoiceDeviceExt {
[[nodiscard]] QString displayName(const VoiceDevice &device);
[[nodiscard]] Option<QString> asOption(const VoiceDevice &device);
} // namespace VoiceDeviceExt

namespace VoiceDeviceListExt {
[[nodiscard]] std::optional<VoiceDevice> getDeviceDevice(const QList<VoiceDevice> &devices);
[[nodiscard]] QString defaultDeviceId(const QList<VoiceDevice> &devices);
[[nodiscard]] std::optional<VoiceDevice> getDevice(const QList<VoiceDevice> &devices, const QString &id);
} // namespace VoiceDeviceListExt

} // namespace zeph
