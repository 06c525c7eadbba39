#pragma once

#include "data/models/area_role.h"

#include <QList>
#include <QString>

namespace zeph {

/// Whether the role editor shows marks (`display`) or switches (`editor`).
enum class AuthorityItemStatus { display, editor };

/// The role editor: which role, its items as loaded and edited, and whether they are being
/// edited. Two states are equal when their items' ids and flags, the status, the own level and
/// the role's id are.
struct PermissionState {
    static constexpr int kOwnerLevel = 16;
    static inline const QString kManageRoleMember = QStringLiteral("MANAGE_ROLE_MEMBER");

    AuthorityItemStatus status = AuthorityItemStatus::display;
    /// The signed-in user's own level in the area.
    int myLevel = 1;
    AreaRole role;
    QList<AreaPermissionItem> permission;

    // What the page lists, by category, in the items' order: the owner sees every item, anyone
    // else only the active ones. The guest role never lists the member-management item.
    [[nodiscard]] QList<AreaPermissionItem> getPermissionArea() const;
    [[nodiscard]] QList<AreaPermissionItem> getPermissionMember() const;
    [[nodiscard]] QList<AreaPermissionItem> getPermissionMessage() const;
    [[nodiscard]] int displayPermissionCount() const;
    /// Only the owner edits, and only the senior admin, admin and guest roles.
    [[nodiscard]] bool canEdit() const;
    [[nodiscard]] bool isEditing() const { return status == AuthorityItemStatus::editor; }
    /// "id" followed by "true" or "false" for each item, joined by ",".
    [[nodiscard]] QString itemsKey() const;

    friend bool operator==(const PermissionState &a, const PermissionState &b);
};

} // namespace zeph
