#pragma once

#include <QString>

namespace gallery {

/// The share viewer against the in-process test service and the stand-in engine: another's
/// share loading and with frames (a generated sharer), the own share's preview and its paused
/// notice, full screen with the bars shown and hidden, and the tool bars of both kinds.
bool shareViewerSheets(const QString &out);

} // namespace gallery
