#pragma once

#include <QHash>
#include <QString>

namespace zeph {

enum class VoiceQuality { bitrate16, bitrate64, bitrate128, bitrate192 };
enum class VoiceLatency { low, standard };
enum class VoiceQualityMode { normal, music, speech };
enum class VoiceDeviceType { microphone, headset };

[[nodiscard]] QString toString(VoiceQuality value);
[[nodiscard]] QString toString(VoiceLatency value);
[[nodiscard]] int bitrate(VoiceQuality value);          ///< kbit/s
[[nodiscard]] QString latencyWire(VoiceLatency value);  ///< "LOW", "STANDARD"

namespace VoiceQualityExt {
[[nodiscard]] QString word(VoiceQuality value);               ///< "64k"
[[nodiscard]] VoiceQuality fromString(const QString &text);   ///< `bitrate64` when none matches
} // namespace VoiceQualityExt

/// Speaking volume per uid as a fraction, from the real-time engine.
struct VoiceVolumeChangedEvent {
    QHash<QString, double> data;
    friend bool operator==(const VoiceVolumeChangedEvent &, const VoiceVolumeChangedEvent &) = default;
};

} // namespace zeph
