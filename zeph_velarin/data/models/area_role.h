#pragma once

#include "data/models/identity_type.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// One role of an area.
struct AreaRole {
    QString id;   ///< JSON "role"
    QString name;
    int level = 0;

    /// All three keys required; nullopt otherwise.
    [[nodiscard]] static std::optional<AreaRole> fromAreaRoleJson(const json_qt::Json &map);
    [[nodiscard]] AreaRole copyWith(const QString &newName) const { return AreaRole{id, newName, level}; }
    friend bool operator==(const AreaRole &, const AreaRole &) = default;
};

namespace AreaRoleExtension {
/// The identity the role's level stands for (`unknown` for a level no identity has).
[[nodiscard]] inline IdentityType identityType(const AreaRole &role) { return identityFromLevel(role.level); }
} // namespace AreaRoleExtension

namespace AreaRoleExtensionList {
/// The first role whose level is the identity's level; none for `unknown`.
[[nodiscard]] std::optional<AreaRole> getRole(const QList<AreaRole> &roles, IdentityType identity);
} // namespace AreaRoleExtensionList

/// One permission of the role editor's catalogue.
struct AreaPermissionItem {
    QString id;
    QString name;
    QString note;
    QString category;
    bool active = false;
    int sort = 0;
    QString key;

    [[nodiscard]] AreaPermissionItem copyWith(bool newActive) const
    {
        AreaPermissionItem copy = *this;
        copy.active = newActive;
        return copy;
    }
    friend bool operator==(const AreaPermissionItem &, const AreaPermissionItem &) = default;
};

[[nodiscard]] QList<AreaPermissionItem> areaPermissionItemFormJson(const json_qt::Json &list);
[[nodiscard]] json_qt::Json areaPermissionItemToJson(const QList<AreaPermissionItem> &items);

} // namespace zeph
