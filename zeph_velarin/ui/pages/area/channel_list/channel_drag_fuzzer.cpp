#include "ui/pages/area/channel_list/channel_drag.h"

#include <cstddef>
#include <cstdint>

// A drop carries bytes any program may have put under the list's type. "$P" in the input stands
// for this process's key so the fields behind the origin check are reached too. Whatever is
// decoded names a kind and a non-empty id, and a member always comes with its channel.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    bytes.replace("$P", zeph::ChannelDragCodec::processKey().toUtf8());
    const auto decoded = zeph::ChannelDragCodec::decode(bytes, nullptr);
    if (decoded) {
        if (decoded->id.isEmpty() || (decoded->type == zeph::DraggableType::user && !decoded->channelId)) {
            __builtin_trap();
        }
        if (zeph::ChannelDragCodec::decode(zeph::ChannelDragCodec::encode(*decoded, nullptr), nullptr) != decoded) {
            __builtin_trap();
        }
    }
    return 0;
}
