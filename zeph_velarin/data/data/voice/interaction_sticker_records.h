#pragma once

#include <QString>
#include <QStringList>

namespace zeph {

/// One outgoing batch of interaction stickers thrown at one person in one channel.
struct InteractionStickerSendCache {
    QString targetUid;
    QString channelId;
    QString areaId;
    QStringList stickerIds; ///< in throw order

    [[nodiscard]] InteractionStickerSendCache copyWith(QStringList ids) const
    {
        return {targetUid, channelId, areaId, std::move(ids)};
    }
    friend bool operator==(const InteractionStickerSendCache &, const InteractionStickerSendCache &) = default;
};

/// The stickers one person has received.
struct PersonAndInteractionSticker {
    QString uid;
    QStringList stickerIds;

    [[nodiscard]] PersonAndInteractionSticker copyWith(QStringList ids) const { return {uid, std::move(ids)}; }
    friend bool operator==(const PersonAndInteractionSticker &, const PersonAndInteractionSticker &) = default;
};

/// Shared voice seconds counted for one person.
struct PersonAndTime {
    QString uid;
    qint64 seconds = 0;
    friend bool operator==(const PersonAndTime &, const PersonAndTime &) = default;
};

/// An interaction sticker with its media on disk.
struct CardInteractionSticker {
    QString id;
    QString originalImage;
    QString originalImageFile; ///< the same path as `originalImage`
    QString dynamicImage;
    QString content;
    qint64 durationMs = 0;
    QString audio;
    friend bool operator==(const CardInteractionSticker &, const CardInteractionSticker &) = default;
};

} // namespace zeph
