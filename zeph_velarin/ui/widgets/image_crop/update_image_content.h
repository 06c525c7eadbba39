#pragma once

#include "service/media/image_cropper_config.h"
#include "ui/widgets/image_crop/image_crop_geometry.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMovie;

namespace ui {
class BoxedText;
class GradientSlider;
class SliderWithButtons;
} // namespace ui

namespace zeph {

/// What the crop dialog is given: the picture, the crop window inside the image area, its
/// shape, the zoom range and whether the title shows.
struct UpdateImageContentProps {
    QString sourcePath;
    /// The picture's own size, as the header gives it.
    QSize imageSize;
    /// A copy of the picture to show; none: the dialog decodes its own display copy.
    QImage preview;
    QSizeF cropSize{326, 326};
    /// The image area; the crop window sits at its centre.
    QSizeF frameSize{326, 326};
    bool circle = false;
    qreal radius = 4;
    double minZoom = 1;
    double maxZoom = 2;
    double zoomStep = 0.05;
    bool showTitle = true;
    /// Whether a moving picture plays (only its first frame shows otherwise).
    bool animated = false;
    /// "保存" with the crop; none closes the dialog's route with it as the result.
    std::function<void(ImageCropperConfig)> onSave;
    /// "取消"; none closes the dialog's route without a result.
    std::function<void()> onCancel;
};

/// The crop dialog's body: the picture under a dimmed mask with the crop window cut out, moved
/// by dragging, zoomed by the wheel over it (about the pointer), by the wheel elsewhere, the
/// slider and its − and + buttons; "取消" and "保存" hand the outcome to the caller.
class UpdateImageContent final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("编辑图片");

    explicit UpdateImageContent(UpdateImageContentProps props, QWidget *parent = nullptr);
    ~UpdateImageContent() override;

    /// The crop as it stands (the record "保存" hands back).
    [[nodiscard]] ImageCropperConfig config() const;
    [[nodiscard]] double zoom() const { return m_geometry.sliderValue(); }
    [[nodiscard]] const ImageCropGeometry &geometry() const { return m_geometry; }
    /// The slider's entry: clamps to 1..2, rescales about the picture's centre, calibrates.
    void setZoom(double zoom);
    /// Pans the picture by `delta` image-area units, then calibrates.
    void dragBy(QPointF delta);
    /// The wheel outside the picture, as a vertical delta (positive is down: zooms in).
    void onScrollOutside(double verticalDelta);
    [[nodiscard]] QWidget *frame() const { return m_frame; }
    [[nodiscard]] ui::SliderWithButtons *zoomControls() const { return m_zoomControls; }
    [[nodiscard]] ui::GradientSlider *slider() const;
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }
    [[nodiscard]] const UpdateImageContentProps &props() const { return m_props; }
    /// The crop window inside the image area.
    [[nodiscard]] QRectF cropRect() const { return m_geometry.cropRect(); }
    /// Where the zoomed picture lies inside the image area.
    [[nodiscard]] QRectF pictureRect() const { return m_geometry.imageRect(); }
    /// The copy being drawn (the current frame of a playing picture).
    [[nodiscard]] QImage displayImage() const;
    [[nodiscard]] bool isPlaying() const { return m_movie != nullptr; }

    /// The display copy of a picture: no larger than it is drawn at zoom 2 on a screen of
    /// `pixelRatio`, turned as the converter turns it. Null when it does not decode.
    [[nodiscard]] static QImage decodeDisplayCopy(const QString &path, QSizeF drawnAtZoom1, qreal pixelRatio);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void changed();
    void save();
    void cancel();

    UpdateImageContentProps m_props;
    ImageCropGeometry m_geometry;
    QImage m_image;
    QMovie *m_movie = nullptr;
    QWidget *m_frame = nullptr;
    ui::SliderWithButtons *m_zoomControls = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
