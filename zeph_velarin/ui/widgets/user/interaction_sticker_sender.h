#pragma once

#include <QString>

namespace zeph {

/// Throws interaction stickers at a member of a voice channel. The voice-room detail provider
/// implements it (batching throws and sending them 200 ms after the last one).
class InteractionStickerSender {
public:
    virtual ~InteractionStickerSender() = default;
    virtual void sendInteractionSticker(const QString &areaId, const QString &channelId, const QString &stickerId,
                                        const QString &targetUid) = 0;
};

} // namespace zeph
