#pragma once

#include <QString>

namespace gallery {

/// The area settings' members and ban pages against the in-process test service (list, empty,
/// role choice open; hovered row, nobody banned, no match), the ban and unban dialogs, the
/// deletion and transfer dialogs (idle, counting down, a wrong code) and both results.
bool areaAdminSheets(const QString &out);

} // namespace gallery
