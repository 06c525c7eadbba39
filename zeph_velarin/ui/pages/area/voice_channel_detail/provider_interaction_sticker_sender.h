#pragma once

#include "ui/widgets/user/interaction_sticker_sender.h"

namespace zeph {

class VoiceChannelDetailProvider;

/// Throws stickers through the voice detail provider, which batches them and sends each batch
/// 200 ms after the last throw.
class ProviderInteractionStickerSender final : public InteractionStickerSender {
public:
    explicit ProviderInteractionStickerSender(VoiceChannelDetailProvider &provider);

    void sendInteractionSticker(const QString &areaId, const QString &channelId, const QString &stickerId,
                                const QString &targetUid) override;

private:
    VoiceChannelDetailProvider *m_provider;
};

} // namespace zeph
