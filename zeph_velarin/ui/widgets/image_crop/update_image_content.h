#pragma once

#include "service/media/image_cropper_config.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class GradientSlider;
} // namespace ui

namespace zeph {

/// What the crop dialog is given: the picture, the crop area inside its frame, the corner
/// radius, the zoom range and whether the title shows.
struct UpdateImageContentProps {
    QString sourcePath;
    /// The picture's own size, as decoded.
    QSize imageSize;
    /// The picture as shown (any smaller copy of the same picture).
    QImage preview;
    QSizeF cropSize{326, 326};
    QSizeF frameSize{326, 326};
    bool circle = false;
    qreal radius = 4;
    double minZoom = 1;
    double maxZoom = 2;
    double zoomStep = 0.05;
    bool showTitle = true;
    /// Whether a moving picture may move in the preview (the first frame shows otherwise).
    bool animated = false;
};

/// The view of the crop dialog: the picture in its frame with the crop area cut out of a
/// shade, moved by dragging and zoomed with the slider, then "取消" (no result) or "保存",
/// which closes the dialog with the `ImageCropperConfig` of what the crop area covers.
class UpdateImageContent final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("编辑图片");

    explicit UpdateImageContent(UpdateImageContentProps props, QWidget *parent = nullptr);

    /// The crop as it stands: offset of the crop area in the zoomed picture (view pixels), the
    /// picture's scale against its own size, the crop area's size and the source.
    [[nodiscard]] ImageCropperConfig config() const;
    [[nodiscard]] double zoom() const { return m_zoom; }
    /// Zooms around the crop area's centre, within the range, on the slider's steps.
    void setZoom(double zoom);
    /// Moves the picture by `delta` view pixels; it always covers the crop area.
    void dragBy(QPointF delta);
    [[nodiscard]] QWidget *frame() const { return m_frame; }
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }
    [[nodiscard]] const UpdateImageContentProps &props() const { return m_props; }
    /// The crop area inside the frame.
    [[nodiscard]] QRectF cropRect() const;
    /// Where the zoomed picture lies inside the frame.
    [[nodiscard]] QRectF pictureRect() const;

private:
    [[nodiscard]] double fitScale() const;
    [[nodiscard]] QSizeF shownSize() const;
    void clamp();
    void save();

    UpdateImageContentProps m_props;
    double m_zoom = 1;
    /// The crop area's top-left in the zoomed picture.
    QPointF m_offset;
    QWidget *m_frame = nullptr;
    ui::GradientSlider *m_slider = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
