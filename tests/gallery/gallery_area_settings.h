#pragma once

#include <QString>

namespace gallery {

/// The area settings against the in-process test service: the shell for the owner and a guest
/// (with the unsaved-changes warning), base information with and without a banner, the rename
/// and crop dialogs, both role tabs and the permission editor in view, edit and empty states.
bool areaSettingsSheets(const QString &out);

} // namespace gallery
