#pragma once

#include "data/models/member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace zeph {

/// The members page's list: the members of one area matching a name and role filter, as the
/// server sent them last.
struct AreaSettingMemberState {
    QString areaId;
    QList<Member> memberList;
    QString name;
    /// Role ids; at most one from the page.
    QStringList roles;

    [[nodiscard]] AreaSettingMemberState withList(QList<Member> list) const;
    [[nodiscard]] AreaSettingMemberState withFilter(QString name, QStringList roles) const;
    /// Online flags are left out, so a list that differs only in them does not redraw the page.
    friend bool operator==(const AreaSettingMemberState &a, const AreaSettingMemberState &b);
};

struct AreaSettingMemberSearch {
    QString name;
    QStringList roles;
    friend bool operator==(const AreaSettingMemberSearch &, const AreaSettingMemberSearch &) = default;
};

/// Fetches the list again with the filter on screen.
struct AreaSettingMemberRefresh {
    friend bool operator==(const AreaSettingMemberRefresh &, const AreaSettingMemberRefresh &) = default;
};

using AreaSettingMemberEvent = std::variant<AreaSettingMemberSearch, AreaSettingMemberRefresh>;

} // namespace zeph
