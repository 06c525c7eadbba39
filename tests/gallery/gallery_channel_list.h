#pragma once

#include <QString>

namespace gallery {

/// The seeded area's channel list: home, groups open and closed, selected text and voice rows,
/// red and grey unread dots, mention badges.
bool channelListSheet(const QString &out);
/// The member forms under a voice channel: full list with speaking, muted and sharing badges,
/// the compact row of 11 and of 14, and 14 expanded.
bool channelMembersSheet(const QString &out);
/// Drag feedback (outline, placement strip, header outline, drag copies) and the move-all dialog.
bool channelDragSheet(const QString &out);

} // namespace gallery
