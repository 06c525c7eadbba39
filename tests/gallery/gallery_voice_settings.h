#pragma once

#include <QString>

namespace gallery {

/// The notification and privacy pages as loaded and after changes, the voice settings page
/// with and without devices, and a hotkey row idle, hovered and recording.
bool voiceSettingsSheets(const QString &out);

} // namespace gallery
