#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace share_rtc {

/// The largest frame the engine sends or accepts.
constexpr int kMaxFrameWidth = 1920;
constexpr int kMaxFrameHeight = 1080;

/// One video frame on the relay (payload of a room server binary frame; layout in README.md).
struct EncodedFrame {
    quint32 index = 0;
    qint64 capturedMs = 0;  ///< the sender's monotonic clock
    int width = 0;
    int height = 0;
    QByteArray jpeg;
};

[[nodiscard]] QByteArray encodeFramePayload(const EncodedFrame &frame);
/// None for a payload of a wrong shape (magic, sizes out of bounds, no image bytes).
[[nodiscard]] std::optional<EncodedFrame> decodeFramePayload(const QByteArray &payload);
/// The JPEG decoded; null when it does not decode or its size differs from the header's.
[[nodiscard]] QImage decodeFrameImage(const EncodedFrame &frame);

/// A binary frame as the room server relays it: the sender's id, the sequence and the payload.
struct RelayedFrame {
    qint64 senderUid = 0;
    quint32 sequence = 0;
    QByteArray payload;
};
/// None when the frame is cut short or its sender id is not a decimal uid.
[[nodiscard]] std::optional<RelayedFrame> parseRelayedFrame(const QByteArray &frame);

} // namespace share_rtc
