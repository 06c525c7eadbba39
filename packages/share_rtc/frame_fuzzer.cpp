#include "share_rtc/frame_codec.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What a watcher's engine gets from the room server: a relayed binary frame whose payload is a
// video frame. Whatever decodes must stay within the frame bounds and re-encode to the same header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<share_rtc::RelayedFrame> relayed = share_rtc::parseRelayedFrame(input);
    // The input is also tried as a bare payload, so the corpus may hold either.
    for (const QByteArray &payload : {relayed ? relayed->payload : QByteArray(), input}) {
        const std::optional<share_rtc::EncodedFrame> frame = share_rtc::decodeFramePayload(payload);
        if (!frame) {
            continue;
        }
        if (frame->width < 1 || frame->height < 1 || frame->width > share_rtc::kMaxFrameWidth || frame->height > share_rtc::kMaxFrameHeight ||
            share_rtc::encodeFramePayload(*frame) != payload) {
            __builtin_trap();
        }
        const QImage image = share_rtc::decodeFrameImage(*frame);
        if (!image.isNull() && image.size() != QSize(frame->width, frame->height)) {
            __builtin_trap();
        }
    }
    return 0;
}
