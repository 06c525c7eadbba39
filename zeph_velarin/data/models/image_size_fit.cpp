#include "data/models/image_size_fit.h"

#include <algorithm>

namespace zeph::ImageSizeFitExt {
namespace {

constexpr double kSmallSide = 50;
constexpr double kLargestSide = 192;
constexpr double kAspectRatioFactor = 1;

QSizeF scaledUp(const QSizeF &size)
{
    if (!(size.width() < kSmallSide || size.height() < kSmallSide))
        return size;
    if (size.height() <= 0 || size.width() <= 0)
        return QSizeF(kSmallSide, kSmallSide); // a degenerate size has no proportions to keep
    const bool tall = size.width() / size.height() < kAspectRatioFactor;
    if (tall)
        return QSizeF(kSmallSide, size.height() * (kSmallSide / size.width()));
    return QSizeF(size.width() * (kSmallSide / size.height()), kSmallSide);
}

} // namespace

QSizeF layout(const QSizeF &size)
{
    const QSizeF scaled = scaledUp(size);
    if (scaled.width() > kLargestSide || scaled.height() > kLargestSide)
        return QSizeF(std::min(scaled.width(), kLargestSide), std::min(scaled.height(), kLargestSide));
    return scaled;
}

} // namespace zeph::ImageSizeFitExt
