#pragma once

#include "data/data/voice/interaction_sticker_records.h"
#include "data/models/channel.h"
#include "json_qt/json_qt.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// A sticker counted for one local hour.
struct TrackingInteractionStickerKey {
    QString stickerId;
    QString hourStart; ///< ms since the epoch of the local hour's start, in decimal
    friend bool operator==(const TrackingInteractionStickerKey &, const TrackingInteractionStickerKey &) = default;
};

/// Turns what the user does into usage events ("IM_ACTIVE", "VOICE_ACTIVE", "AREA_ACTIVE",
/// "INTERACTION_STICKER"). Every send is fire-and-forget, 2 s after the activity.
class TrackingDataProvider final : public QObject {
    Q_OBJECT

public:
    /// Where the provider reads channel and area facts (by default the channel cache and the area
    /// detail cache); each may stay empty (unknown).
    struct Sources {
        /// The cached channel's type, none when the channel is not cached.
        std::function<std::optional<ChannelTypeDetail>(const QString &channelId)> channelType;
        /// The cached area detail's public flag, none when no detail is cached.
        std::function<std::optional<bool>(const QString &areaId)> areaIsPublic;
        std::function<QDateTime()> clock;
    };

    [[nodiscard]] static TrackingDataProvider &instance();

    void setSources(Sources sources);

    void imActiveTrack(const QString &areaId, const QString &channelId, bool askRobot, bool isGroupChat,
                       const QString &robotType);
    void voiceActiveTrack(const QString &areaId, const QString &channelId, bool enter);
    void areaActiveTrack(const QString &leftAreaId, const QString &enteredAreaId);
    void setTrackingInteractionSticker(const InteractionStickerSendCache &batch);
    /// Sends the counted stickers as one event and starts a new batch; nothing for an empty
    /// channel id or batch.
    QCoro::Task<> sendInteractionStickerTrack(QString channelId, QString areaId);

    /// The local hour's start of `now` in ms since the epoch, as decimal text.
    [[nodiscard]] static QString hourStart(const QDateTime &now);
    [[nodiscard]] QList<QPair<TrackingInteractionStickerKey, int>> stickerBatch() const { return m_stickers; }

    /// Test-only: sender and message-track subscription set up again from the switches, batch
    /// cleared, default sources.
    void resetForTest();

public Q_SLOTS:
    /// A message the messaging engine reports for tracking; direct chats (no area) are skipped.
    void messageTracked(const QString &areaId, const QString &channelId);

private:
    TrackingDataProvider();
    void configureSender();
    void subscribeMessageTrack();
    [[nodiscard]] bool isPublic(const QString &areaId) const;
    [[nodiscard]] std::optional<bool> isSecretChannel(const QString &channelId) const;
    void push(json_qt::Json data, const QString &event);
    /// Waits the delay every track waits; false when a reset came in between.
    QCoro::Task<bool> waitOutTrackDelay();
    QCoro::Task<> imActive(QString areaId, QString channelId, bool askRobot, bool isGroupChat, QString robotType);
    QCoro::Task<> voiceActive(QString areaId, QString channelId, bool enter);
    QCoro::Task<> areaActive(QString leftAreaId, QString enteredAreaId);

    Sources m_sources;
    QMetaObject::Connection m_messageTrack;
    QList<QPair<TrackingInteractionStickerKey, int>> m_stickers;
    quint64 m_generation = 0; ///< a reset drops the tracks still waiting out their delay
};

} // namespace zeph
