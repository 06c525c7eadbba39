#pragma once

#include <QString>

namespace gallery {

/// The pinned bar (plain, under the pointer, a recalled record) and the pinned list panel
/// (empty, mixed kinds, a lit row).
bool topMessagesSheet(const QString &out);
/// The welcome block of an area's home page, with and without the create privilege.
bool messageHelloSheet(const QString &out);

} // namespace gallery
