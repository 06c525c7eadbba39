#include "ui/pages/area/voice_channel_detail/provider_interaction_sticker_sender.h"

#include "data/data/voice/voice_channel_detail_provider.h"

namespace zeph {

ProviderInteractionStickerSender::ProviderInteractionStickerSender(VoiceChannelDetailProvider &provider)
    : m_provider(&provider)
{
}

void ProviderInteractionStickerSender::sendInteractionSticker(const QString &areaId, const QString &channelId,
                                                              const QString &stickerId, const QString &targetUid)
{
    // Nothing to throw at, or from outside a channel: the server would refuse the batch.
    if (areaId.isEmpty() || channelId.isEmpty() || stickerId.isEmpty() || targetUid.isEmpty()) {
        return;
    }
    m_provider->sendInteractionSticker(areaId, channelId, stickerId, targetUid);
}

} // namespace zeph
