#include "ui/pages/area/voice_channel_detail/voice_detail_layout.h"

#include <QSet>

#include <algorithm>

namespace zeph::voice_detail {

int itemCountPerRow(int windowWidth)
{
    if (windowWidth < 1080) {
        return 3;
    }
    return 3 + (windowWidth - 1080) / 238;
}

qreal cardWidth(qreal available, int perRow)
{
    const int n = std::max(1, perRow);
    return std::max<qreal>(0, (available - qreal(n + 1) * kGap) / n);
}

QList<VoiceChannelCardItem> findAddedElements(const QList<VoiceChannelCardItem> &a, const QList<VoiceChannelCardItem> &b)
{
    QSet<QString> known;
    known.reserve(a.size());
    for (const VoiceChannelCardItem &card : a) {
        known.insert(card.person);
    }
    QList<VoiceChannelCardItem> added;
    for (const VoiceChannelCardItem &card : b) {
        if (!known.contains(card.person)) {
            added.append(card);
        }
    }
    return added;
}

GridUpdatePlan gridUpdatePlan(const QStringList &oldIds, const QStringList &newIds)
{
    GridUpdatePlan plan;
    const QSet<QString> oldSet(oldIds.begin(), oldIds.end());
    const QSet<QString> newSet(newIds.begin(), newIds.end());
    QStringList work = oldIds;
    for (int i = 0; i < newIds.size(); ++i) {
        if (!oldSet.contains(newIds[i])) {
            plan.inserts.append({newIds[i], i});
            work.insert(std::min<qsizetype>(i, work.size()), newIds[i]);
        }
    }
    plan.during = work;
    for (const QString &uid : oldIds) {
        if (!newSet.contains(uid)) {
            const auto at = int(work.indexOf(uid));
            plan.removes.append({uid, at});
            work.removeAt(at);
        }
    }
    return plan;
}

int shownIconCount(int members)
{
    return std::clamp(members, 0, kMaxHeaderIcons);
}

int circleCount(int members)
{
    return members > kMaxHeaderIcons ? kMaxHeaderIcons + 1 : std::max(0, members);
}

int moreNumber(int members)
{
    return std::max(0, members - kMaxHeaderIcons);
}

int titleLeft(int circles)
{
    return circles * 24 + 16;
}

QString titleText(int members, const QString &channelName)
{
    return QStringLiteral("共") + QString::number(members) + QStringLiteral("位用户在语音频道 「") + channelName
        + QStringLiteral("」开黑中");
}

QString speechModeText(bool isFreeSpeech, const QString &hotkeyNames)
{
    if (isFreeSpeech) {
        return QStringLiteral("自由发言");
    }
    if (!hotkeyNames.isEmpty() && hotkeyNames != QStringLiteral("未设置")) {
        return QStringLiteral("按") + hotkeyNames + QStringLiteral("说话");
    }
    return QStringLiteral("未设置");
}

QString teamUpText(std::chrono::seconds duration, bool byMinute)
{
    const qint64 seconds = std::max<qint64>(0, duration.count());
    if (byMinute) {
        return QStringLiteral("你和ta一起开黑了") + QString::number(seconds / 60) + QStringLiteral("分钟");
    }
    return QStringLiteral("你和ta一起开黑了") + QString::number(seconds / 3600) + QStringLiteral("小时");
}

QStringList recentShown(const QStringList &ids)
{
    return ids.size() <= kRecentShown ? ids : ids.mid(0, kRecentShown);
}

QPointF stickerOffset(double x, double y, qreal cardWidth)
{
    return {x * (cardWidth + 1) - 85, 165 * y - 82};
}

ShareChange screenShareChange(const QList<VoiceChannelCardItem> &oldShared, const QList<VoiceChannelCardItem> &newShared,
                              const ShareSituation &now)
{
    const QList<VoiceChannelCardItem> added = findAddedElements(oldShared, newShared);
    const QList<VoiceChannelCardItem> removed = findAddedElements(newShared, oldShared);
    if (added.isEmpty() && removed.isEmpty()) {
        return ShareChange::none;
    }
    const auto has = [](const QList<VoiceChannelCardItem> &cards, const QString &uid) {
        return !uid.isEmpty()
            && std::any_of(cards.begin(), cards.end(), [&uid](const VoiceChannelCardItem &c) { return c.person == uid; });
    };
    if (has(added, now.myUid) && now.iAmSharing) {
        return ShareChange::showMine;
    }
    if (!has(removed, now.myUid) && !has(removed, now.watchedUid)) {
        return ShareChange::none;
    }
    return now.fullScreen ? ShareChange::leaveFullScreenAndShowCards : ShareChange::showCards;
}

} // namespace zeph::voice_detail
