#pragma once

#include <QString>

namespace gallery {

/// The microphone tester idle and at levels 0, 0.5 and 1.0, and the microphone permission dialog.
bool voiceToolsSheet(const QString &out);

} // namespace gallery
