#pragma once

#include <QString>

namespace gallery {

/// The discovery page at widths 1200 and 800 (one, two and three banners, searching, no result,
/// an empty list) and its cells (plain, hovered, the menus of owner, member and stranger).
bool discoverSheets(const QString &out);

} // namespace gallery
