#include "logic/bloc/my_areas/my_areas_state.h"

namespace zeph {

namespace {

QString listText(const QList<AreaItem> &list)
{
    QStringList parts;
    parts.reserve(list.size());
    for (const AreaItem &item : list) {
        parts.append(item.toText());
    }
    return parts.join(QLatin1Char(','));
}

template <class Value>
QString mapText(const OrderedMap<Value> &map)
{
    QStringList parts;
    for (const auto &[key, value] : map.entries()) {
        if constexpr (std::is_same_v<Value, bool>) {
            parts.append(key + QLatin1String(": ") + (value ? QLatin1String("true") : QLatin1String("false")));
        } else {
            parts.append(key + QLatin1String(": ") + QString::number(value));
        }
    }
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

} // namespace

QString AreaItem::toText() const
{
    return id + QLatin1Char(' ') + avatar + QLatin1Char(' ') + banner + QLatin1Char(' ') + name;
}

bool operator==(const MyAreasState &a, const MyAreasState &b)
{
    return listText(a.subscribedAreaList) == listText(b.subscribedAreaList) && a.enterAreaId == b.enterAreaId
        && mapText(a.areasHasUnreadMessage) == mapText(b.areasHasUnreadMessage) && a.enterAreaTime == b.enterAreaTime
        && mapText(a.areasUnreadMentionMessageCount) == mapText(b.areasUnreadMentionMessageCount)
        && a.needSortAreaId == b.needSortAreaId;
}

bool MyAreasState::isAreaOwner(const QString &areaId, const QString &signedInUid) const
{
    const auto area = getAreaById(areaId);
    return area && !signedInUid.isEmpty() && area->owner == signedInUid;
}

std::optional<AreaItem> MyAreasState::getAreaById(const QString &areaId) const
{
    for (const AreaItem &item : subscribedAreaList) {
        if (item.id == areaId) {
            return item;
        }
    }
    return std::nullopt;
}

bool MyAreasState::isAreaSubscribed(const QString &areaId) const
{
    return getAreaIndexInSubscribedAreaListById(areaId) >= 0;
}

int MyAreasState::getAreaIndexInSubscribedAreaListById(const QString &areaId) const
{
    for (int i = 0; i < subscribedAreaList.size(); ++i) {
        if (subscribedAreaList[i].id == areaId) {
            return i;
        }
    }
    return -1;
}

QList<AreaItemWithUnReadMessageStatus> MyAreasState::subscribedAreaListWithUnreadStatus() const
{
    QList<AreaItemWithUnReadMessageStatus> list;
    list.reserve(subscribedAreaList.size());
    for (const AreaItem &item : subscribedAreaList) {
        AreaItemWithUnReadMessageStatus entry;
        static_cast<AreaItem &>(entry) = item;
        entry.hasUnread = areasHasUnreadMessage.value(item.id, false);
        entry.mentionCount = areasUnreadMentionMessageCount.value(item.id, 0);
        list.append(entry);
    }
    return list;
}

QStringList MyAreasState::areaIds() const
{
    QStringList ids;
    ids.reserve(subscribedAreaList.size());
    for (const AreaItem &item : subscribedAreaList) {
        ids.append(item.id);
    }
    return ids;
}

} // namespace zeph
