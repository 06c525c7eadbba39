#pragma once

#include <QString>

namespace gallery {

/// The screen-share dialogs against the in-process test service and the stand-in engine: the
/// picker loading, failed, on each tab, free and Pro, with start off; the trial dialog; the
/// plan strip; the preview shades; the tool icons and the sound dot; the plan purchase dialog
/// (free and Pro, no plans, an expired code, a failed order) and its result dialog.
bool screenShareSheets(const QString &out);

} // namespace gallery
