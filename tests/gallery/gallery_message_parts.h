#pragma once

#include <QString>

namespace gallery {

/// The message rows' named parts: date line, times, header badges with a tip, the right
/// column's layout, the screen-share title strip and the emoji panel headings.
bool messagePartsSheet(const QString &out);

} // namespace gallery
