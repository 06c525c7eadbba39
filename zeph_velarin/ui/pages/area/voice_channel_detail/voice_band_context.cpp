#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

namespace zeph {

VoiceCardShareEvents::Make &VoiceCardShareEvents::installed()
{
    static Make make;
    return make;
}

VoiceBandServices &VoiceBandServices::installed()
{
    static VoiceBandServices services;
    return services;
}

} // namespace zeph
