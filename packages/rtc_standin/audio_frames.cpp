#include "rtc_standin/audio_frames.h"

#include "timing/durations.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace rtc_standin::audio {
namespace {

qint16 clampSample(int value)
{
    return static_cast<qint16>(std::clamp(value, -32768, 32767));
}

const qint16 *samples(const QByteArray &pcm) { return reinterpret_cast<const qint16 *>(pcm.constData()); }
qint16 *samples(QByteArray &pcm) { return reinterpret_cast<qint16 *>(pcm.data()); }

} // namespace

int peakLevel(const QByteArray &pcm)
{
    const qsizetype count = pcm.size() / 2;
    int peak = 0;
    const qint16 *data = samples(pcm);
    for (qsizetype i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(data[i])));
    }
    return std::min(100, static_cast<int>(std::lround(peak * 100.0 / 32767.0)));
}

void scale(QByteArray &pcm, int percent)
{
    if (percent == 100) {
        return;
    }
    const qsizetype count = pcm.size() / 2;
    qint16 *data = samples(pcm);
    for (qsizetype i = 0; i < count; ++i) {
        data[i] = clampSample(data[i] * percent / 100);
    }
}

void mixInto(QByteArray &mix, const QByteArray &source, int percent)
{
    const qsizetype count = std::min(mix.size(), source.size()) / 2;
    qint16 *out = samples(mix);
    const qint16 *in = samples(source);
    for (qsizetype i = 0; i < count; ++i) {
        out[i] = clampSample(out[i] + in[i] * percent / 100);
    }
}

ToneGenerator::ToneGenerator() { restart(); }

void ToneGenerator::restart()
{
    using namespace std::chrono_literals;
    m_sample = 0;
    m_halfPeriod = std::max<std::int64_t>(kFrameSamples, timing::scaled(1000ms).count() * kSampleRate / 1000);
}

QByteArray ToneGenerator::nextFrame()
{
    QByteArray frame(kFrameBytes, '\0');
    qint16 *out = samples(frame);
    for (int i = 0; i < kFrameSamples; ++i, ++m_sample) {
        const bool on = (m_sample / m_halfPeriod) % 2 == 0;
        if (on) {
            const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(m_sample % kSampleRate) / kSampleRate;
            out[i] = static_cast<qint16>(std::lround(16383.0 * std::sin(phase)));
        }
    }
    return frame;
}

QByteArray MelodyGenerator::nextFrame()
{
    static constexpr double kNotes[] = {523.25, 587.33, 659.25, 698.46, 783.99, 698.46, 659.25, 587.33};
    QByteArray frame(kFrameBytes, '\0');
    qint16 *out = samples(frame);
    for (int i = 0; i < kFrameSamples; ++i, ++m_sample) {
        const std::int64_t note = (m_sample / (kSampleRate / 4)) % std::size(kNotes);
        const double t = static_cast<double>(m_sample % kSampleRate) / kSampleRate;
        out[i] = static_cast<qint16>(std::lround(8191.0 * std::sin(2.0 * std::numbers::pi * kNotes[note] * t)));
    }
    return frame;
}

QByteArray encodeUplink(quint32 sequence, const QByteArray &payload)
{
    QByteArray frame(4 + payload.size(), Qt::Uninitialized);
    qToBigEndian(sequence, frame.data());
    std::memcpy(frame.data() + 4, payload.constData(), static_cast<size_t>(payload.size()));
    return frame;
}

std::optional<Uplink> decodeUplink(const QByteArray &frame)
{
    if (frame.size() < 4) {
        return std::nullopt;
    }
    return Uplink{qFromBigEndian<quint32>(frame.constData()), frame.mid(4)};
}

QByteArray encodeDownlink(const QString &userId, quint32 sequence, const QByteArray &payload)
{
    const QByteArray id = userId.toUtf8().left(0xffff);
    QByteArray frame(2 + id.size() + 4 + payload.size(), Qt::Uninitialized);
    char *at = frame.data();
    qToBigEndian(static_cast<quint16>(id.size()), at);
    at += 2;
    std::memcpy(at, id.constData(), static_cast<size_t>(id.size()));
    at += id.size();
    qToBigEndian(sequence, at);
    at += 4;
    std::memcpy(at, payload.constData(), static_cast<size_t>(payload.size()));
    return frame;
}

std::optional<Downlink> decodeDownlink(const QByteArray &frame)
{
    if (frame.size() < 2) {
        return std::nullopt;
    }
    const qsizetype idSize = qFromBigEndian<quint16>(frame.constData());
    if (frame.size() < 2 + idSize + 4) {
        return std::nullopt;
    }
    Downlink downlink;
    downlink.userId = QString::fromUtf8(frame.constData() + 2, idSize);
    downlink.sequence = qFromBigEndian<quint32>(frame.constData() + 2 + idSize);
    downlink.payload = frame.mid(2 + idSize + 4);
    return downlink;
}

} // namespace rtc_standin::audio
