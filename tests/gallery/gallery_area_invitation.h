#pragma once

#include <QString>

namespace gallery {

/// The invite-others dialog: sessions with "邀请" and "已发送", friends, empty lists, a search
/// without a match and the copied link.
bool areaInvitationSheet(const QString &out);

/// The access-member rows (light and dark, in each state) and the two-panel picker empty,
/// filled and without a match.
bool accessMembersSheet(const QString &out);

} // namespace gallery
