#include "data/models/image_size_fit.h"

#include <algorithm>

namespace zeph::ImageSizeFitExt {

bool needScaleUp(const QSizeF &size)
{
    return size.width() < kSmallSide || size.height() < kSmallSide;
}

bool needScaledWidth(const QSizeF &size)
{
    return size.height() > 0 && size.width() / size.height() < kAspectRatioFactor;
}

QSizeF scaledUp(const QSizeF &size)
{
    if (!needScaleUp(size))
        return size;
    if (size.height() <= 0 || size.width() <= 0)
        return QSizeF(kSmallSide, kSmallSide); // a degenerate size has no proportions to keep
    if (needScaledWidth(size))
        return QSizeF(kSmallSide, size.height() * (kSmallSide / size.width()));
    return QSizeF(size.width() * (kSmallSide / size.height()), kSmallSide);
}

bool needCorp(const QSizeF &size)
{
    return size.width() > kLargestSide || size.height() > kLargestSide;
}

QSizeF layout(const QSizeF &size)
{
    const QSizeF scaled = scaledUp(size);
    if (needCorp(scaled))
        return QSizeF(std::min(scaled.width(), kLargestSide), std::min(scaled.height(), kLargestSide));
    return scaled;
}

ImageFit boxFit(const QSizeF &size)
{
    if (needCorp(scaledUp(size)))
        return needScaledWidth(size) ? ImageFit::fitWidth : ImageFit::fitHeight;
    return ImageFit::fill;
}

QSize cacheSize(const QSizeF &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize(int(kSmallSide), int(kSmallSide));
    const QSizeF box = layout(size);
    if (box.width() > size.width() || box.height() > size.height())
        return QSize(int(size.width()), int(size.height()));
    const double r = std::max(box.width() / size.width(), box.height() / size.height());
    return QSize(int(size.width() * r * kDecodeFactor), int(size.height() * r * kDecodeFactor));
}

} // namespace zeph::ImageSizeFitExt
