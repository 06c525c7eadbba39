#pragma once

#include <QString>

namespace gallery {

/// The area's menus ("more", channel row, group header, member) for an owner, an admin and a
/// guest, and the four mute and unmute dialogs.
bool areaMenusSheets(const QString &out);

} // namespace gallery
