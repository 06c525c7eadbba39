#pragma once

#include <QString>

namespace gallery {

/// The composer's extras: the rich editor pane (area and direct chat), the tags row, the
/// restricted and slow-mode bars, the add-on popups.
bool composerExtrasSheets(const QString &out);

} // namespace gallery
