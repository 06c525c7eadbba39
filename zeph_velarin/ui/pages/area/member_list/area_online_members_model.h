#pragma once

#include "ui/pages/area/member_list/online_member_rows.h"

#include <QAbstractListModel>
#include <QHash>

#include <functional>

namespace zeph {

/// The member list's rows for a `QListView`: every row of the whole list, of which only the
/// loaded window holds members. A new window repaints the rows whose entry changed only.
class AreaOnlineMembersModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        /// 0 placeholder, 1 member, 2 role heading, 3 status heading (`Qt::DisplayRole` has its text).
        KindRole = Qt::UserRole + 1,
        UidRole,
        LevelRole,
    };
    enum Kind { placeholder = 0, member = 1, roleHeading = 2, statusHeading = 3 };

    using QAbstractListModel::QAbstractListModel;

    void setRows(OnlineMemberRows rows, int onlineCount, int offlineCount);
    /// How a member row names its member to assistive tools (the display role); none: the uid.
    void setNames(std::function<QString(const QString &uid)> names) { m_names = std::move(names); }
    [[nodiscard]] const OnlineMemberRows &rows() const { return m_rows; }
    /// The row of the loaded member `uid`, or -1.
    [[nodiscard]] int rowOf(const QString &uid) const { return m_rowByUid.value(uid, -1); }
    [[nodiscard]] QList<QString> loadedUids() const { return m_rowByUid.keys(); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::function<QString(const QString &)> m_names;
    OnlineMemberRows m_rows;
    QHash<QString, int> m_rowByUid;
    int m_online = 0;
    int m_offline = 0;
};

} // namespace zeph
