#include "ui/pages/area/member_list/area_online_members_model.h"

#include <algorithm>

namespace zeph {

void AreaOnlineMembersModel::setRows(OnlineMemberRows rows, int onlineCount, int offlineCount)
{
    const OnlineMemberRows old = std::move(m_rows);
    const bool countsChanged = onlineCount != m_online || offlineCount != m_offline;
    const int oldCount = old.rowCount();
    const int newCount = rows.rowCount();
    if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        m_rows = std::move(rows);
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        m_rows = std::move(rows);
        endRemoveRows();
    } else {
        m_rows = std::move(rows);
    }
    m_online = onlineCount;
    m_offline = offlineCount;
    m_rowByUid.clear();
    for (int i = 0; i < m_rows.loadedCount(); ++i) {
        const int row = m_rows.firstIndex() + i;
        const MemberRowEntry entry = m_rows.entry(row);
        if (const auto *member = std::get_if<Member>(&entry); member != nullptr) {
            m_rowByUid.insert(member->person, row);
        }
    }

    // Only the two windows can differ; rows outside both are placeholders before and after.
    const int from = std::min(old.firstIndex(), m_rows.firstIndex());
    const int to = std::min(std::max(old.firstIndex() + old.loadedCount(), m_rows.firstIndex() + m_rows.loadedCount()),
                            std::min(oldCount, newCount));
    int runStart = -1;
    auto flush = [&](int end) {
        if (runStart >= 0) {
            Q_EMIT dataChanged(index(runStart), index(end - 1));
            runStart = -1;
        }
    };
    for (int row = from; row < to; ++row) {
        const MemberRowEntry before = old.entry(row);
        const MemberRowEntry after = m_rows.entry(row);
        const bool changed = before != after || (countsChanged && std::holds_alternative<AreaOnlineMemberStatus>(after));
        if (changed && runStart < 0) {
            runStart = row;
        } else if (!changed) {
            flush(row);
        }
    }
    flush(to);
}

int AreaOnlineMembersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
}

QVariant AreaOnlineMembersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const MemberRowEntry entry = m_rows.entry(index.row());
    switch (role) {
    case KindRole:
        return int(entry.index());
    case UidRole:
        if (const auto *member = std::get_if<Member>(&entry)) {
            return member->person;
        }
        return {};
    case LevelRole:
        if (const auto *member = std::get_if<Member>(&entry)) {
            return member->level;
        }
        return {};
    case Qt::DisplayRole:
        if (const auto *member = std::get_if<Member>(&entry)) {
            const QString name = m_names ? m_names(member->person) : QString();
            return name.isEmpty() ? member->person : name;
        }
        return headingText(entry, m_online, m_offline);
    default:
        return {};
    }
}

Qt::ItemFlags AreaOnlineMembersModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace zeph
