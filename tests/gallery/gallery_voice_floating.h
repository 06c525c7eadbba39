#pragma once

#include <QString>

namespace gallery {

/// The floating voice window (members talking with the music robot, both text lines, the hover
/// name, push-to-talk), the accompaniment button (idle, playing, greyed while sharing) and its
/// source menu while a source plays.
bool voiceFloatingSheets(const QString &out);

} // namespace gallery
