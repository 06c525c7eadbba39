#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"

namespace zeph {

VoiceDetailSlots &VoiceDetailSlots::installed()
{
    static VoiceDetailSlots installedSlots;
    return installedSlots;
}

} // namespace zeph
