#pragma once

#include <QSizeF>

namespace zeph::ImageSizeFitExt {

/// The box in which the timeline shows an image of this pixel size: sides below 50 are scaled
/// up in proportion, then each side is clamped to 192 on its own.
[[nodiscard]] QSizeF layout(const QSizeF &size);

} // namespace zeph::ImageSizeFitExt
