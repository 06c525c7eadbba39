#pragma once

#include "service/media/image_cropper_config.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace zeph {

/// The arithmetic of the crop dialog, without a widget: the picture lies at (tx, ty) in the
/// image area, zoomed by s (its drawn size is its zoom-1 size times s); the crop window sits at
/// the centre of the area. Every change keeps the crop window covered by the picture.
class ImageCropGeometry {
public:
    static constexpr double kMinScale = 1;
    static constexpr double kMaxScale = 2;
    static constexpr double kScaleStep = 0.05;
    /// Zoom per unit of vertical wheel delta outside the picture.
    static constexpr double kOutsideWheelFactor = 0.01;

    /// `imagePixels` as the header gives them (turned as the converter turns them); an empty
    /// size counts as 1 x 1 so that nothing divides by zero.
    ImageCropGeometry(QSize imagePixels, QSizeF cropSize, QSizeF imageArea);

    /// 2 and more give 2, above 1 stays, anything else (NaN included) gives 1.
    [[nodiscard]] static double guard(double value);

    /// Image pixels per layout unit at zoom 1.
    [[nodiscard]] double scaleInit() const { return m_scaleInit; }
    /// The picture's drawn size at zoom 1: it covers the crop window exactly along one side.
    [[nodiscard]] QSizeF imageSizeInit() const { return m_imageInit; }
    /// The crop window's top-left in the image area (L, T).
    [[nodiscard]] QPointF cropOrigin() const { return m_cropOrigin; }
    [[nodiscard]] QRectF cropRect() const { return QRectF(m_cropOrigin, m_cropSize); }
    [[nodiscard]] QSizeF cropSize() const { return m_cropSize; }
    [[nodiscard]] QSizeF imageArea() const { return m_area; }

    [[nodiscard]] QPointF translation() const { return m_translation; }
    [[nodiscard]] double scale() const { return m_scale; }
    /// The zoom the slider shows, always within [1, 2].
    [[nodiscard]] double sliderValue() const { return m_sliderValue; }
    /// Where the picture is drawn in the image area now.
    [[nodiscard]] QRectF imageRect() const;

    /// The one entry of the slider, its buttons and the outside wheel: clamps, rescales about
    /// the picture's centre when the value changes, and always calibrates.
    void setSliderValue(double value);
    /// Rescales about the picture's centre; its left and top never pass the crop window's.
    void changeScale(double value);
    /// Moves the picture back over every edge of the crop window it uncovers.
    void calibration();
    /// A transform the viewer set (a drag or a wheel zoom): the slider follows its scale, then
    /// the calibration runs.
    void setTransform(QPointF translation, double scale);
    /// The viewer's drag by `delta` layout units.
    void panBy(QPointF delta);
    /// The viewer's wheel zoom by `factor` about `focus` (image-area units), kept within 1 to 2.
    void zoomAbout(QPointF focus, double factor);
    /// The wheel outside the picture: `verticalDelta` (positive is down) times 0.01.
    void scrollOutside(double verticalDelta);
    /// − and + beside the slider.
    void stepDown() { setSliderValue(m_sliderValue - kScaleStep); }
    void stepUp() { setSliderValue(m_sliderValue + kScaleStep); }

    /// What "保存" hands back: the crop window's offset from the picture's top-left, layout
    /// units per image pixel, the crop window and the file.
    [[nodiscard]] ImageCropperConfig record(const QString &path) const;
    /// The region of the file the record stands for, in image pixels.
    [[nodiscard]] QRectF sourceRegion() const;

private:
    QSizeF m_cropSize;
    QSizeF m_area;
    QPointF m_cropOrigin;
    double m_scaleInit = 1;
    QSizeF m_imageInit;
    QPointF m_translation;
    double m_scale = 1;
    double m_sliderValue = 1;
};

} // namespace zeph
