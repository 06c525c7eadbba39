#include "ui/pages/area/voice_channel_detail/voice_band_context.h"

namespace zeph {

QString VoiceBandContext::me() const
{
    return myUid ? myUid() : QString();
}

} // namespace zeph
