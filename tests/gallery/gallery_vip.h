#pragma once

#include <QString>

namespace gallery {

/// The membership dialog in each step, with the expired code and after success, and the
/// membership page for a member, an expired member and a non-member.
bool vipSheets(const QString &out);

} // namespace gallery
