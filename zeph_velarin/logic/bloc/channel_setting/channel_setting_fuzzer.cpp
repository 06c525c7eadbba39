#include "data/models/channel.h"
#include "logic/bloc/channel_setting/channel_setting_state.h"

#include <cstddef>
#include <cstdint>

// Whatever the info and privilege answers hold, the settings decode to values the page can show:
// a capacity within 1 to 100, and a permission or nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto json = json_qt::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!json)
        return 0;
    using namespace zeph;
    for (ChannelTag tag : {ChannelTag::common, ChannelTag::homePage}) {
        if (const auto info = decodeChannelSettingInfo(tag, *json)) {
            if (info->maxMembers < 1 || info->maxMembers > 100 || info->channel.tag != tag)
                __builtin_trap();
        }
    }
    (void)ChannelPermission::fromMap(*json);
    return 0;
}
