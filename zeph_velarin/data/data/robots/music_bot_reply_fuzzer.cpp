// The music bot's output, in arbitrary pieces: the framing and the reply decoder.
#include "data/data/robots/music_bot_reply.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first byte picks the chunk size, so splits at every place are tried.
    const qsizetype chunk = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes.front()) % 64;
    zeph::MusicBotReplyReader reader;
    qsizetype lineBytes = 0;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        for (const QByteArray &line : reader.feed(bytes.mid(at, chunk))) {
            if (line.contains('\n') || line.isEmpty()) {
                __builtin_trap();
            }
            lineBytes += line.size();
            if (const auto reply = zeph::MusicBotCommandResponse::decode(line)) {
                (void)reply->isSuccess();
                (void)zeph::maskedForLog(reply->toJson());
            }
        }
    }
    if (lineBytes + reader.pending() > bytes.size()) {
        __builtin_trap();
    }
    return 0;
}
