#include "ui/widgets/image_crop/image_crop_geometry.h"

#include <algorithm>
#include <cmath>

namespace zeph {

ImageCropGeometry::ImageCropGeometry(QSize imagePixels, QSizeF cropSize, QSizeF imageArea)
    : m_cropSize(cropSize)
    , m_area(imageArea)
{
    if (imagePixels.width() <= 0 || imagePixels.height() <= 0) {
        imagePixels = QSize(1, 1);
    }
    if (m_cropSize.width() <= 0 || m_cropSize.height() <= 0) {
        m_cropSize = QSizeF(1, 1);
    }
    m_cropOrigin = QPointF((m_area.width() - m_cropSize.width()) / 2, (m_area.height() - m_cropSize.height()) / 2);
    m_scaleInit = std::min(imagePixels.width() / m_cropSize.width(), imagePixels.height() / m_cropSize.height());
    m_imageInit = QSizeF(imagePixels.width() / m_scaleInit, imagePixels.height() / m_scaleInit);
    // Centred in the image area at zoom 1.
    m_translation = QPointF((m_area.width() - m_imageInit.width()) * 0.5, (m_area.height() - m_imageInit.height()) * 0.5);
}

double ImageCropGeometry::guard(double value)
{
    if (value >= kMaxScale) {
        return kMaxScale;
    }
    if (value > kMinScale) {
        return value;
    }
    return kMinScale;
}

QRectF ImageCropGeometry::imageRect() const
{
    return QRectF(m_translation, m_imageInit * m_scale);
}

void ImageCropGeometry::setSliderValue(double value)
{
    const double a = guard(value);
    if (a != m_sliderValue) {
        changeScale(a);
        m_sliderValue = a;
    }
    calibration();
}

void ImageCropGeometry::changeScale(double value)
{
    const double d = value - m_scale;
    const double tx = std::min(m_translation.x() - m_imageInit.width() * 0.5 * d, m_cropOrigin.x());
    const double ty = std::min(m_translation.y() - m_imageInit.height() * 0.5 * d, m_cropOrigin.y());
    m_translation = QPointF(tx, ty);
    m_scale = value;
}

void ImageCropGeometry::calibration()
{
    const double s = m_sliderValue;
    const double left = m_cropOrigin.x();
    const double top = m_cropOrigin.y();
    double tx = m_translation.x();
    double ty = m_translation.y();
    if (tx > left) {
        tx = left;
    }
    if (tx + m_imageInit.width() * s < left + m_cropSize.width()) {
        tx = left + m_cropSize.width() - m_imageInit.width() * s;
    }
    if (ty > top) {
        ty = top;
    }
    if (ty + m_imageInit.height() * s < top + m_cropSize.height()) {
        ty = top + m_cropSize.height() - m_imageInit.height() * s;
    }
    m_translation = QPointF(tx, ty);
    m_scale = s;
}

void ImageCropGeometry::setTransform(QPointF translation, double scale)
{
    if (!std::isfinite(translation.x()) || !std::isfinite(translation.y()) || !std::isfinite(scale) || scale <= 0) {
        calibration();
        return;
    }
    m_translation = translation;
    m_scale = scale;
    // The controller's listener: the slider follows the transform's scale.
    setSliderValue(scale);
}

void ImageCropGeometry::panBy(QPointF delta)
{
    setTransform(m_translation + delta, m_scale);
}

void ImageCropGeometry::zoomAbout(QPointF focus, double factor)
{
    if (!std::isfinite(factor) || factor <= 0) {
        return;
    }
    const double next = std::clamp(m_scale * factor, kMinScale, kMaxScale);
    const double ratio = next / m_scale;
    setTransform(focus - (focus - m_translation) * ratio, next);
}

void ImageCropGeometry::scrollOutside(double verticalDelta)
{
    if (std::isfinite(verticalDelta)) {
        setSliderValue(m_sliderValue + verticalDelta * kOutsideWheelFactor);
    }
}

ImageCropperConfig ImageCropGeometry::record(const QString &path) const
{
    return ImageCropperConfig{QSizeF(m_cropOrigin.x() - m_translation.x(), m_cropOrigin.y() - m_translation.y()),
                              m_scale / m_scaleInit, m_cropSize, path};
}

QRectF ImageCropGeometry::sourceRegion() const
{
    const ImageCropperConfig crop = record({});
    return QRectF(crop.offset.width() / crop.scale, crop.offset.height() / crop.scale, m_cropSize.width() / crop.scale,
                  m_cropSize.height() / crop.scale);
}

} // namespace zeph
