#pragma once

#include <QString>

namespace gallery {

/// The invitation rewards page (ended and full), the inviter dialog, the app bar button and the
/// guide's prompt card, against the in-process test service.
bool rewardsSheets(const QString &out);

/// The small area views: avatars, member level icons, the permission header, the floating save
/// bar, the channel type switch and the chat header with its invite control.
bool areaSmallViewsSheet(const QString &out);

/// The area page's pieces: the header loading and loaded, the list placeholder, the chat area
/// with the member panel in and out.
bool areaPageSheet(const QString &out);

} // namespace gallery
