#pragma once

#include "data/models/user.h"

#include <QList>
#include <QString>

#include <variant>

namespace zeph {

/// The banned members of one area matching a name, as the server sent them last.
struct AreaSettingBannedState {
    QList<User> bannedMemberList;
    QString bannedSearchName;
    QString area;

    [[nodiscard]] AreaSettingBannedState copyWith(std::optional<QList<User>> list, std::optional<QString> name = {}) const;
    /// The search text and the members' uids in order.
    friend bool operator==(const AreaSettingBannedState &a, const AreaSettingBannedState &b);
};

struct AreaSettingBannedSearch {
    QString name;
    friend bool operator==(const AreaSettingBannedSearch &, const AreaSettingBannedSearch &) = default;
};

using AreaSettingBannedEvent = std::variant<AreaSettingBannedSearch>;

} // namespace zeph
