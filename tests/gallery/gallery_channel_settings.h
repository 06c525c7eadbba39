#pragma once

#include <QString>

namespace gallery {

/// The channel settings against the in-process test service: base information of a text and a
/// voice channel in view and edit mode (with the lock warning), the private page with the password
/// and access on, and the access-member picker with candidates, none and no match.
bool channelSettingsSheets(const QString &out);

} // namespace gallery
