#pragma once

#include "data/data/voice/interaction_sticker_records.h"
#include "data/models/voice_channel_member.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace zeph {

/// The data behind the voice-room detail view that outlives it: the cards of the current voice
/// channel, the shared voice seconds per participant (counted every 60 s, uploaded on channel
/// switches), the interaction stickers with their media on disk, the stickers each participant
/// received, and a batch of outgoing stickers sent 200 ms after the last throw.
class VoiceChannelDetailProvider final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCountPeriod{60000};
    static constexpr std::chrono::milliseconds kSendDelay{200};
    static constexpr std::chrono::milliseconds kStickerDownloadTimeout{5000};

    [[nodiscard]] static VoiceChannelDetailProvider &instance();

    QCoro::Task<> switchVoiceChannel(QString channelId, QString previousChannelId, QString previousAreaId);
    void setPeriodic();
    void removePeriodic();
    [[nodiscard]] bool isCounting() const { return m_countTimer.isActive(); }
    /// Uploads the counts; kept for the next upload when the server refuses them.
    QCoro::Task<bool> upTeamUpSecond();
    QCoro::Task<bool> voiceStatistics(json_qt::Json persons);
    QCoro::Task<QList<std::chrono::seconds>> voiceDurationList(QStringList uids);
    QCoro::Task<> setPersonAndLevelList(QList<VoiceChannelMember> members);
    [[nodiscard]] const QList<VoiceChannelCardItem> &personAndLevel() const { return m_cards; }
    [[nodiscard]] const QList<PersonAndTime> &sharedTimes() const { return m_times; }

    /// The stickers whose three media files could be had; fewer than 9 is reported once a run.
    QCoro::Task<QList<CardInteractionSticker>> interactionStickerList();
    QCoro::Task<QList<PersonAndInteractionSticker>> voiceInteractionStickerList(QString channelId, QStringList uids);
    QList<PersonAndInteractionSticker> addInteractionStickerList(const QString &uid, const QStringList &stickerIds);
    void sendInteractionSticker(const QString &areaId, const QString &channelId, const QString &stickerId,
                                const QString &targetUid);
    [[nodiscard]] const QList<InteractionStickerSendCache> &outgoingBatch() const { return m_outgoing; }

    /// Test-only: no cards, counts, batches or timers.
    void resetForTest();

Q_SIGNALS:
    /// The card list changed (synchronous).
    void personAndLevelChanged(const QList<zeph::VoiceChannelCardItem> &cards);

private:
    VoiceChannelDetailProvider();
    void onCurrentVoiceChannelChanged(const QString &channelId);
    void onMembers(const VoiceChannelMembers &members);
    void countTick();
    QCoro::Task<> flushOutgoing();

    QString m_lastChannelId;
    QString m_lastAreaId;
    QList<VoiceChannelCardItem> m_cards;
    QList<PersonAndTime> m_times;
    QTimer m_countTimer;
    QTimer m_sendTimer;
    QList<InteractionStickerSendCache> m_outgoing;
    QList<PersonAndInteractionSticker> m_received;
};

namespace Sort {
/// The cards back as members: client music bots first, the others by ascending enter time.
[[nodiscard]] QList<VoiceChannelMember> voiceDetailIconSort(const QList<VoiceChannelCardItem> &cards);
} // namespace Sort

} // namespace zeph
