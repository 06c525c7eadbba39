#pragma once

// The audio shared by the SDK and the room server: 16 kHz mono signed 16-bit frames of 20 ms,
// the generated tone and accompaniment, levels, and the binary frame headers (README.md).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace rtc_standin::audio {

inline constexpr int kSampleRate = 16000;
inline constexpr int kFrameMs = 20;
inline constexpr int kFrameSamples = kSampleRate * kFrameMs / 1000;
inline constexpr int kFrameBytes = kFrameSamples * 2;

/// The peak of the samples over full scale, 0 to 100.
[[nodiscard]] int peakLevel(const QByteArray &pcm);
/// Scales the samples by percent/100 in place, clamped to the sample range.
void scale(QByteArray &pcm, int percent);
/// Adds `source` × percent/100 to `mix` (both one frame), clamped.
void mixInto(QByteArray &mix, const QByteArray &source, int percent);

/// "测试音调": 440 Hz at half scale for 1 s, then 1 s of silence, starting with the tone. The
/// second goes through timing::scaled, so shortened tests hear both halves in every 200 ms.
class ToneGenerator {
public:
    ToneGenerator();
    [[nodiscard]] QByteArray nextFrame();
    void restart();

private:
    std::int64_t m_sample = 0;
    std::int64_t m_halfPeriod = kSampleRate;
};

/// The loopback's accompaniment: a short melody of quarter-second notes at a quarter scale.
class MelodyGenerator {
public:
    [[nodiscard]] QByteArray nextFrame();

private:
    std::int64_t m_sample = 0;
};

/// Client to server: u32 sequence (big-endian), then the payload.
[[nodiscard]] QByteArray encodeUplink(quint32 sequence, const QByteArray &payload);
struct Uplink {
    quint32 sequence = 0;
    QByteArray payload;
};
[[nodiscard]] std::optional<Uplink> decodeUplink(const QByteArray &frame);

/// Server to client: u16 n, n bytes of the sender's id (UTF-8), u32 sequence, the payload.
[[nodiscard]] QByteArray encodeDownlink(const QString &userId, quint32 sequence, const QByteArray &payload);
struct Downlink {
    QString userId;
    quint32 sequence = 0;
    QByteArray payload;
};
[[nodiscard]] std::optional<Downlink> decodeDownlink(const QByteArray &frame);

} // namespace rtc_standin::audio
