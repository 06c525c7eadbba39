#pragma once

#include <QString>

namespace gallery {

/// The composer's text field: empty with its hint, styled text with chips, focused and not,
/// and a body taller than the send bar.
bool composerFieldSheet(const QString &out);
/// One long paragraph typed into, with a selection across the stretches it is laid out in,
/// beside the same paragraph laid out as one layout.
bool composerLongParagraphSheet(const QString &out);

} // namespace gallery
