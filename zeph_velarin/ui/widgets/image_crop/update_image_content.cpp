#include "ui/widgets/image_crop/update_image_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/gradient_slider.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

// Qt's wheel notch is 120 units; one notch over the picture zooms by about a tenth.
constexpr double kWheelZoomUnits = 1200;
// Outside the picture a notch is a delta of 10 (0.1 of zoom).
constexpr double kAngleUnitsPerDelta = 12;

/// The image area: the picture where the geometry puts it, the dimmed mask with the crop
/// window cut out and outlined. A drag pans, the wheel zooms about the pointer.
class CropFrame final : public QWidget {
public:
    CropFrame(UpdateImageContent &content, std::function<void(QPointF)> pan, std::function<void(QPointF, double)> zoom)
        : QWidget(&content)
        , m_content(content)
        , m_pan(std::move(pan))
        , m_zoom(std::move(zoom))
    {
        setObjectName(QStringLiteral("imageCropFrame"));
        setFixedSize(content.props().frameSize.toSize());
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const UpdateImageContentProps &props = m_content.props();
        QPainterPath area;
        area.addRoundedRect(QRectF(rect()), 4, 4);
        painter.setClipPath(area);
        painter.fillRect(rect(), QColor::fromRgba(AppColors::window));
        const QImage image = m_content.displayImage();
        if (!image.isNull()) {
            // Fitted into the picture's box without cropping, centred.
            const QRectF box = m_content.pictureRect();
            QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
            painter.drawImage(target, image);
        }
        const QRectF crop = m_content.cropRect();
        QPainterPath hole;
        if (props.circle) {
            hole.addEllipse(crop);
        } else {
            hole.addRect(crop);
        }
        QPainterPath shade;
        shade.addRect(QRectF(rect()));
        painter.fillPath(shade.subtracted(hole), QColor::fromRgba(AppColors::scrim));
        painter.setPen(QPen(QColor::fromRgba(AppColors::textBright), 1));
        painter.drawPath(hole);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_last = event->position();
            m_dragging = true;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_dragging) {
            const QPointF delta = event->position() - m_last;
            m_last = event->position();
            m_pan(delta);
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
    }
    void wheelEvent(QWheelEvent *event) override
    {
        // Claimed here, so the dialog's outer wheel handler does not act as well.
        event->accept();
        const int units = event->angleDelta().y();
        if (units != 0) {
            m_zoom(event->position(), std::exp(units / kWheelZoomUnits));
        }
    }

private:
    UpdateImageContent &m_content;
    std::function<void(QPointF)> m_pan;
    std::function<void(QPointF, double)> m_zoom;
    QPointF m_last;
    bool m_dragging = false;
};

} // namespace

QImage UpdateImageContent::decodeDisplayCopy(const QString &path, QSizeF drawnAtZoom1, qreal pixelRatio)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    const QSizeF limit = drawnAtZoom1 * (2 * std::max<qreal>(1, pixelRatio));
    if (size.isValid()) {
        // The header's size is before turning: a turned picture swaps the limit's sides.
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSizeF bound = turned ? limit.transposed() : limit;
        if (size.width() > bound.width() || size.height() > bound.height()) {
            reader.setScaledSize(size.scaled(bound.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio));
        }
    }
    return reader.read();
}

UpdateImageContent::UpdateImageContent(UpdateImageContentProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_geometry(m_props.imageSize.isEmpty() && !m_props.preview.isNull() ? m_props.preview.size() : m_props.imageSize,
                 m_props.cropSize, m_props.frameSize)
{
    setObjectName(QStringLiteral("updateImageContent"));
    if (m_props.imageSize.isEmpty()) {
        m_props.imageSize = m_props.preview.isNull() ? QSize(1, 1) : m_props.preview.size();
    }
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    if (m_props.animated && !m_props.sourcePath.isEmpty()) {
        QImageReader probe(m_props.sourcePath);
        // Only a picture of more than one frame plays; the first frame shows otherwise.
        if (probe.supportsAnimation() && probe.imageCount() != 1) {
            m_movie = new QMovie(m_props.sourcePath, QByteArray(), this);
            const QSizeF limit = m_geometry.imageSizeInit() * (2 * ratio);
            if (probe.size().isValid() && (probe.size().width() > limit.width() || probe.size().height() > limit.height())) {
                m_movie->setScaledSize(probe.size().scaled(limit.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio));
            }
            if (!m_movie->isValid()) {
                delete m_movie;
                m_movie = nullptr;
            }
        }
    }
    if (m_movie != nullptr) {
        connect(m_movie, &QMovie::frameChanged, this, [this] {
            if (m_frame) {
                m_frame->update();
            }
        });
        m_movie->start();
    } else if (!m_props.preview.isNull()) {
        m_image = m_props.preview;
    } else if (!m_props.sourcePath.isEmpty()) {
        m_image = decodeDisplayCopy(m_props.sourcePath, m_geometry.imageSizeInit(), ratio);
    }
    m_props.preview = QImage();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    if (m_props.showTitle) {
        layout->addWidget(new ui::FixedText(
            {.text = kTitle, .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
        layout->addSpacing(12);
    }
    m_frame = new CropFrame(
        *this, [this](QPointF delta) { dragBy(delta); },
        [this](QPointF focus, double factor) {
            m_geometry.zoomAbout(focus, factor);
            changed();
        });
    layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    layout->addSpacing(20);

    m_zoomControls = new ui::SliderWithButtons({.value = zoom(),
                                                .step = m_props.zoomStep,
                                                .max = m_props.maxZoom,
                                                .min = m_props.minZoom,
                                                .onChanged = [this](qreal value) { setZoom(value); }});
    m_zoomControls->setObjectName(QStringLiteral("imageCropZoom"));
    m_zoomControls->minusButton()->setObjectName(QStringLiteral("imageCropZoomOut"));
    m_zoomControls->plusButton()->setObjectName(QStringLiteral("imageCropZoomIn"));
    m_zoomControls->setFixedWidth(m_frame->width());
    layout->addWidget(m_zoomControls, 0, Qt::AlignHCenter);
    layout->addSpacing(6);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] { cancel(); }});
    buttons->addWidget(m_cancel);
    buttons->addSpacing(22);
    m_save = new ui::BoxedText({.text = QStringLiteral("保存"),
                                .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                .height = 24,
                                .action = [this] { save(); }});
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
}

UpdateImageContent::~UpdateImageContent() = default;

ui::GradientSlider *UpdateImageContent::slider() const
{
    return m_zoomControls->slider();
}

QImage UpdateImageContent::displayImage() const
{
    return m_movie != nullptr ? m_movie->currentImage() : m_image;
}

ImageCropperConfig UpdateImageContent::config() const
{
    return m_geometry.record(m_props.sourcePath);
}

void UpdateImageContent::setZoom(double zoom)
{
    m_geometry.setSliderValue(zoom);
    changed();
}

void UpdateImageContent::dragBy(QPointF delta)
{
    m_geometry.panBy(delta);
    changed();
}

void UpdateImageContent::onScrollOutside(double verticalDelta)
{
    m_geometry.scrollOutside(verticalDelta);
    changed();
}

void UpdateImageContent::wheelEvent(QWheelEvent *event)
{
    event->accept();
    double delta = 0;
    if (!event->pixelDelta().isNull()) {
        delta = -event->pixelDelta().y();
    } else {
        delta = -event->angleDelta().y() / kAngleUnitsPerDelta;
    }
    if (delta != 0) {
        onScrollOutside(delta);
    }
}

void UpdateImageContent::changed()
{
    if (m_zoomControls) {
        ui::SliderWithButtonsProps props{.value = zoom(),
                                         .step = m_props.zoomStep,
                                         .max = m_props.maxZoom,
                                         .min = m_props.minZoom,
                                         .onChanged = [this](qreal value) { setZoom(value); }};
        m_zoomControls->setProps(std::move(props));
    }
    if (m_frame) {
        m_frame->update();
    }
}

void UpdateImageContent::save()
{
    const ImageCropperConfig record = config();
    if (m_props.onSave) {
        const auto onSave = m_props.onSave;
        onSave(record);
        return;
    }
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop(QVariant::fromValue(record));
    }
}

void UpdateImageContent::cancel()
{
    if (m_props.onCancel) {
        const auto onCancel = m_props.onCancel;
        onCancel();
        return;
    }
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop();
    }
}

} // namespace zeph
