#pragma once

#include "data/data/voice/interaction_sticker_records.h"
#include "data/models/voice_channel_member.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// A sticker flying over a receiver's card: where (each 0 up to 1 of the card), what, from whom,
/// and how long it still flies.
struct ShowCardInteractionSticker {
    double x = 0;
    double y = 0;
    CardInteractionSticker sticker;
    QString sender;
    QString receiver;
    qint64 remainingMs = 0;
    friend bool operator==(const ShowCardInteractionSticker &, const ShowCardInteractionSticker &) = default;
};

/// What the voice channel detail shows of the voice channel the user is in.
struct VoiceChannelDetailState {
    QSet<QString> membersTalk;
    QSet<QString> membersMuted;
    QList<VoiceChannelMember> addVoiceChannelUid; ///< the header's icons, in icon order
    QList<VoiceChannelCardItem> personAndLevel;   ///< the cards, in card order
    QString channelId;
    QString areaId;
    QList<CardInteractionSticker> interactionStickerList;
    QList<PersonAndInteractionSticker> personAndInteractionSticker;
    QHash<QString, QList<ShowCardInteractionSticker>> uidAndCardInteractionSticker; ///< newest first
    int playedVideo = 0;
    bool musicIsPlaying = false;
    QString musicBotSongName;
    QString musicBotAlbumImage;
    QString musicBotArtist;
    qint64 musicBotPlayEndTimestamp = 0; ///< ms since the epoch
    bool showToggleButtonPrompt = false;
    bool noMorePrompt = false;
    bool isVoiceDetailPage = true;
    int isVoiceDetailJumpOperationTimes = 0;
    bool enablePlayedVideo = false;
    QString currentEnterUid;

    /// Talking in `channelId`, which must be the followed channel: views of other channels never
    /// light a member.
    [[nodiscard]] bool isTalk(const QString &uid, const QString &channelId) const;
    [[nodiscard]] bool isMuted(const QString &uid, const QString &channelId) const;
    [[nodiscard]] QList<VoiceChannelCardItem> screenShareItemList() const;
    [[nodiscard]] std::optional<VoiceChannelCardItem> currentWatchingScreenShareItem() const;
    [[nodiscard]] QSet<QString> users() const;
    [[nodiscard]] QStringList getIds(const QString &uid) const;
    [[nodiscard]] QDateTime musicBotPlayEndTime() const;
    /// Every card's fields in one text: views compare it to tell whether the cards changed.
    [[nodiscard]] QString personAndLevelString() const;

    friend bool operator==(const VoiceChannelDetailState &, const VoiceChannelDetailState &) = default;
};

} // namespace zeph
