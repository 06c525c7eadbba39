#include "logic/bloc/voice_channel_detail/voice_channel_detail_state.h"

namespace zeph {

bool VoiceChannelDetailState::isTalk(const QString &uid, const QString &channel) const
{
    return !channel.isEmpty() && channel == channelId && membersTalk.contains(uid);
}

bool VoiceChannelDetailState::isMuted(const QString &uid, const QString &channel) const
{
    return !channel.isEmpty() && channel == channelId && membersMuted.contains(uid);
}

QList<VoiceChannelCardItem> VoiceChannelDetailState::screenShareItemList() const
{
    QList<VoiceChannelCardItem> items;
    for (const VoiceChannelCardItem &card : personAndLevel) {
        if (card.isScreenShared) {
            items.append(card);
        }
    }
    return items;
}

std::optional<VoiceChannelCardItem> VoiceChannelDetailState::currentWatchingScreenShareItem() const
{
    for (const VoiceChannelCardItem &card : personAndLevel) {
        if (card.isScreenShared && card.person == currentEnterUid) {
            return card;
        }
    }
    return std::nullopt;
}

QSet<QString> VoiceChannelDetailState::users() const
{
    QSet<QString> uids;
    uids.reserve(personAndLevel.size());
    for (const VoiceChannelCardItem &card : personAndLevel) {
        uids.insert(card.person);
    }
    return uids;
}

QStringList VoiceChannelDetailState::getIds(const QString &uid) const
{
    for (const PersonAndInteractionSticker &entry : personAndInteractionSticker) {
        if (entry.uid == uid) {
            return entry.stickerIds;
        }
    }
    return {};
}

QDateTime VoiceChannelDetailState::musicBotPlayEndTime() const
{
    return QDateTime::fromMSecsSinceEpoch(musicBotPlayEndTimestamp);
}

QString VoiceChannelDetailState::personAndLevelString() const
{
    QString text;
    for (const VoiceChannelCardItem &card : personAndLevel) {
        text += card.person + QString::number(card.level)
            + QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(card.secondsDuration).count())
            + (card.isScreenShared ? QStringLiteral("true") : QStringLiteral("false")) + card.framerate + card.dimensions;
    }
    return text;
}

} // namespace zeph
