#pragma once

#include <QString>

namespace gallery {

/// The direct-chat list's empty and no-result views, and its row menu for a friend, a stranger
/// with notifications off and a blocked user.
bool sessionsSheet(const QString &out);

} // namespace gallery
