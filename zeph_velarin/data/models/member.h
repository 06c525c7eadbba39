#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// One entry of an area member list.
struct Member {
    QString person;
    int level = 2;
    bool online = false;
    friend bool operator==(const Member &, const Member &) = default;
};

namespace MembersList {
/// One member per element; nullopt when an element is not a map or has no text "person".
[[nodiscard]] std::optional<QList<Member>> membersListFromJson(const json_qt::Json &list);
} // namespace MembersList

} // namespace zeph
