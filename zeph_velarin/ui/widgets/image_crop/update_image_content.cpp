#include "ui/widgets/image_crop/update_image_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/accessibility/painted_text.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/value_controls/gradient_slider.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

namespace {

/// The frame: the picture where it lies, a shade outside the crop area and a faint edge
/// around it. Dragging moves the picture.
class CropFrame final : public QWidget {
public:
    explicit CropFrame(UpdateImageContent &content)
        : QWidget(&content)
        , m_content(content)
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
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(rect(), QColor::fromRgba(AppColors::window));
        const UpdateImageContentProps &props = m_content.props();
        if (!props.preview.isNull()) {
            painter.drawImage(m_content.pictureRect(), props.preview);
        }
        const QRectF crop = m_content.cropRect();
        QPainterPath cut;
        if (props.circle) {
            cut.addEllipse(crop);
        } else {
            cut.addRoundedRect(crop, props.radius, props.radius);
        }
        QPainterPath shade;
        shade.addRect(QRectF(rect()));
        painter.fillPath(shade.subtracted(cut), QColor::fromRgba(AppColors::scrim));
        painter.setPen(QPen(QColor::fromRgba(AppColors::faintLine), 1));
        painter.drawPath(cut);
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
            m_content.dragBy(event->position() - m_last);
            m_last = event->position();
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
    }

private:
    UpdateImageContent &m_content;
    QPointF m_last;
    bool m_dragging = false;
};

} // namespace

UpdateImageContent::UpdateImageContent(UpdateImageContentProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_zoom(m_props.minZoom)
{
    setObjectName(QStringLiteral("updateImageContent"));
    if (m_props.imageSize.isEmpty()) {
        m_props.imageSize = m_props.preview.isNull() ? QSize(1, 1) : m_props.preview.size();
    }
    // The picture starts centred on the crop area.
    const QSizeF shown = shownSize();
    m_offset = QPointF((shown.width() - m_props.cropSize.width()) / 2, (shown.height() - m_props.cropSize.height()) / 2);
    clamp();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    if (m_props.showTitle) {
        layout->addWidget(new ui::FixedText(
            {.text = kTitle, .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
        layout->addSpacing(16);
    }
    m_frame = new CropFrame(*this);
    layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    auto *zoomRow = new QHBoxLayout;
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addWidget(new ui::FixedText({.text = QStringLiteral("缩放"), .style = AppTextStyle::of(14, 400, AppColors::textSecondary)}));
    zoomRow->addSpacing(12);
    const int divisions = std::max(1, int(std::lround((m_props.maxZoom - m_props.minZoom) / m_props.zoomStep)));
    m_slider = new ui::GradientSlider({.min = m_props.minZoom,
                                       .max = m_props.maxZoom,
                                       .value = m_zoom,
                                       .divisions = divisions,
                                       .onChanged = [this](qreal value) { setZoom(value); }});
    m_slider->setObjectName(QStringLiteral("imageCropZoom"));
    zoomRow->addWidget(m_slider, 1);
    layout->addLayout(zoomRow);
    layout->addSpacing(18);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (auto *route = ui::DialogRoute::of(this)) {
                                          route->pop();
                                      }
                                  }});
    buttons->addWidget(m_cancel);
    buttons->addSpacing(24);
    m_save = new ui::BoxedText({.text = QStringLiteral("保存"),
                                .style = AppTextStyle::of(16, 400, AppColors::textHighlight),
                                .height = 24,
                                .action = [this] { save(); }});
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
}

double UpdateImageContent::fitScale() const
{
    // The smallest scale at which the picture covers the crop area.
    const QSize image = m_props.imageSize;
    return std::max(m_props.cropSize.width() / image.width(), m_props.cropSize.height() / image.height());
}

QSizeF UpdateImageContent::shownSize() const
{
    return QSizeF(m_props.imageSize) * (fitScale() * m_zoom);
}

QRectF UpdateImageContent::cropRect() const
{
    const QSizeF frame = m_props.frameSize;
    const QSizeF crop = m_props.cropSize;
    return QRectF(QPointF((frame.width() - crop.width()) / 2, (frame.height() - crop.height()) / 2), crop);
}

QRectF UpdateImageContent::pictureRect() const
{
    return QRectF(cropRect().topLeft() - m_offset, shownSize());
}

ImageCropperConfig UpdateImageContent::config() const
{
    return ImageCropperConfig{QSizeF(m_offset.x(), m_offset.y()), fitScale() * m_zoom, m_props.cropSize, m_props.sourcePath};
}

void UpdateImageContent::setZoom(double zoom)
{
    const double steps = std::round((zoom - m_props.minZoom) / m_props.zoomStep);
    const double next = std::clamp(m_props.minZoom + steps * m_props.zoomStep, m_props.minZoom, m_props.maxZoom);
    if (next == m_zoom) {
        return;
    }
    // Keep the point under the crop area's centre where it is.
    const QSizeF before = shownSize();
    const QPointF half(m_props.cropSize.width() / 2, m_props.cropSize.height() / 2);
    const QPointF centre = m_offset + half;
    const QPointF relative(centre.x() / before.width(), centre.y() / before.height());
    m_zoom = next;
    const QSizeF after = shownSize();
    m_offset = QPointF(relative.x() * after.width(), relative.y() * after.height()) - half;
    clamp();
    if (m_slider) {
        ui::GradientSliderProps props = m_slider->props();
        props.value = m_zoom;
        m_slider->setProps(props);
    }
    if (m_frame) {
        m_frame->update();
    }
}

void UpdateImageContent::dragBy(QPointF delta)
{
    m_offset -= delta;
    clamp();
    if (m_frame) {
        m_frame->update();
    }
}

void UpdateImageContent::clamp()
{
    const QSizeF shown = shownSize();
    const qreal maxX = std::max(0.0, shown.width() - m_props.cropSize.width());
    const qreal maxY = std::max(0.0, shown.height() - m_props.cropSize.height());
    m_offset = QPointF(std::clamp(m_offset.x(), 0.0, maxX), std::clamp(m_offset.y(), 0.0, maxY));
}

void UpdateImageContent::save()
{
    if (auto *route = ui::DialogRoute::of(this)) {
        route->pop(QVariant::fromValue(config()));
    }
}

} // namespace zeph
