#pragma once

#include <QSize>
#include <QSizeF>

namespace zeph {

/// How a picture fills its box: stretched, or scaled to one side and cut around the centre.
enum class ImageFit { fill, fitWidth, fitHeight };

} // namespace zeph

namespace zeph::ImageSizeFitExt {

inline constexpr double kSmallSide = 50;
inline constexpr double kLargestSide = 192;
inline constexpr double kAspectRatioFactor = 1;
inline constexpr double kDecodeFactor = 2;

/// A side below 50.
[[nodiscard]] bool needScaleUp(const QSizeF &size);
/// Taller than wide.
[[nodiscard]] bool needScaledWidth(const QSizeF &size);
/// The shorter side brought up to 50, the other in proportion; unchanged unless `needScaleUp`.
[[nodiscard]] QSizeF scaledUp(const QSizeF &size);
/// A side above 192.
[[nodiscard]] bool needCorp(const QSizeF &size);
/// The box in which the timeline shows an image of this pixel size: sides below 50 are scaled
/// up in proportion, then each side is clamped to 192 on its own.
[[nodiscard]] QSizeF layout(const QSizeF &size);
/// How the picture fills its box: a cropped box is covered along the picture's long side.
[[nodiscard]] ImageFit boxFit(const QSizeF &size);
/// The size to decode at: twice the shown scale, never above the pixel size where the box is
/// larger than the picture. Each side truncated.
[[nodiscard]] QSize cacheSize(const QSizeF &size);

} // namespace zeph::ImageSizeFitExt
