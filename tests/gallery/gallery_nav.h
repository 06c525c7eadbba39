#pragma once

#include <QString>

namespace gallery {

/// The signed-in main window against an in-process test service: on discovery, chat and an
/// area (marker, masks), the area strip's badges, tooltip, menu and a drag, each guide step.
bool navSheets(const QString &out);

} // namespace gallery
