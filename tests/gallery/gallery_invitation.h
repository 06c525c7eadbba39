#pragma once

#include <QString>

namespace gallery {

/// The received channel invitation dialog (text, voice, expired, unknown type) and the invite control.
bool invitationSheet(const QString &out);

} // namespace gallery
