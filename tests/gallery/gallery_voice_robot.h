#pragma once

#include <QString>

namespace gallery {

/// The music robot's card playing (speaking ring lit), paused, before the robot is known, at two
/// widths, and its menu while playing and paused.
bool voiceRobotSheet(const QString &out);

} // namespace gallery
