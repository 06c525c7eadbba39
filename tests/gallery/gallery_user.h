#pragma once

#include <QString>

namespace gallery {

/// Avatars with and without the online dot and the membership looks, and the avatar row.
bool avatarSheet(const QString &out);
/// Person rows in their states, and the user names.
bool userRowSheet(const QString &out);
/// The profile cards: member, non-member, playing, deleted.
bool userCardSheet(const QString &out);
/// Reaction tags by count, ownership and state; drag decorations and the progress bar.
bool reactionSheet(const QString &out);

} // namespace gallery
