#pragma once

#include <QString>

namespace gallery {

/// The composer's text field: empty with its hint, styled text with chips, focused and not,
/// and a body taller than the send bar.
bool composerFieldSheet(const QString &out);

} // namespace gallery
