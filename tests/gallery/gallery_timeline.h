#pragma once

#include <QString>

namespace gallery {

/// The message list while loading, with a short chat (top-down, starting with the marker)
/// and a long one (bottom-up at its newest), and the scroll-down button counts.
bool timelineSheet(const QString &out);
/// Full message rows: dividers, frames, hover, headers, reactions, footers, the pinned theme.
bool messageRowsSheet(const QString &out);

} // namespace gallery
