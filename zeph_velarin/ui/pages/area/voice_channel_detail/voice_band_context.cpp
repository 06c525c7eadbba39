#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

namespace zeph {

VoiceCardShareEvents *&VoiceCardShareEvents::installed()
{
    static VoiceCardShareEvents *events = nullptr;
    return events;
}

VoiceBandServices &VoiceBandServices::installed()
{
    static VoiceBandServices services;
    return services;
}

} // namespace zeph
