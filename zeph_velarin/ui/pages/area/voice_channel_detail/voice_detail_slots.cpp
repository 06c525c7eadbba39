#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"

#include "ui/pages/area/voice_channel_detail/provider_interaction_sticker_sender.h"

namespace zeph {

void VoiceBandParts::useServices(NotificationDataProvider &switches, VoiceChannelDetailProvider &detail)
{
    notifications = &switches;
    stickers = std::make_shared<ProviderInteractionStickerSender>(detail);
}

} // namespace zeph
