#pragma once

#include "data/models/channel.h"
#include "data/models/message.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace zeph {

/// An area's channels and channel groups as fetched, in server order.
struct ChannelsWithGroups {
    QList<Channel> channels;
    QList<ChannelGroup> groups;
};

/// Area-level calls and per-area view state shared by several holders: the channel list, which
/// groups and voice channels are expanded (kept per user across restarts), bans, moving members
/// out, area pictures, mention search, re-entering an area, and two app-wide notices.
class AreaDataProvider final : public QObject {
    Q_OBJECT

public:
    using ExpandedMap = QHash<QString, bool>;

    [[nodiscard]] static AreaDataProvider &instance();

    /// Null when the call fails or the data is not a list. Malformed groups and channels are
    /// left out (reported once); a channel with an empty id is left out silently.
    QCoro::Task<std::optional<ChannelsWithGroups>> fetchChannelList(QString areaId);
    [[nodiscard]] static std::optional<ChannelsWithGroups> channelsFromJson(const json_qt::Json &data,
                                                                            const QString &areaId);

    QCoro::Task<> initGroupExpandedFromStore(QString areaId);
    QCoro::Task<> initChannelExpandedFromStore(QString areaId);
    /// The loaded map; an empty one (not stored) for an area never loaded.
    [[nodiscard]] ExpandedMap groupExpandedByAreaId(const QString &areaId) const;
    [[nodiscard]] ExpandedMap voiceChannelExpandedByAreaId(const QString &areaId) const;
    QCoro::Task<> setGroupExpandedToFile(QString areaId, ExpandedMap map);
    QCoro::Task<> setVoiceChannelExpandedToFile(QString areaId, ExpandedMap map);

    /// (disableVoiceTo, disableTextTo); (0, 0) on failure.
    QCoro::Task<std::pair<qint64, qint64>> hadDisVoiceAndText(QString targetUid, QString areaId);
    QCoro::Task<bool> moveOutVoiceChannel(QString areaId, QString channelId, QString targetUid);
    QCoro::Task<bool> updateAreaBanner(QString areaId, QString path);
    /// Announces the area on `areaInfoChanged` whatever the outcome.
    QCoro::Task<bool> updateAreaAvatar(QString areaId, QString path);
    QCoro::Task<QList<MentionMember>> mentionList(QString areaId, QString channelId, QString name);
    /// Re-enters the area; true when the server could not be reached, so an unreachable server
    /// never throws the user out of an area.
    QCoro::Task<bool> recover(QString areaId);
    void broadcastAreaExited(const QString &areaId);

    /// Test-only: forget every loaded map.
    void resetForTest();

Q_SIGNALS:
    void areaExited(const QString &areaId);
    void areaInfoChanged(const QString &areaId);

private:
    AreaDataProvider() = default;
    QCoro::Task<> loadExpanded(QString areaId, QString scope, QHash<QString, ExpandedMap> *target);
    QCoro::Task<> storeExpanded(QString areaId, QString scope, ExpandedMap map);

    QHash<QString, ExpandedMap> m_groupExpanded;
    QHash<QString, ExpandedMap> m_voiceExpanded;
};

} // namespace zeph
