#include "uikit/value_controls/gradient_slider.h"

#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/overlay/overlay_host.h"
#include "app_theme/app_colors.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

namespace {

app_theme::AppTextStyle bubbleStyle(QRgb color)
{
    return app_theme::AppTextStyle::of(14, 400, color);
}

// The value bubble lives in the overlay, so it may stand outside the slider's box.
class SliderBubble : public QWidget {
public:
    SliderBubble(QRectF box, QPointF labelAt, QString label, QColor fill, QRgb textColor)
        : m_box(box), m_labelAt(labelAt), m_label(std::move(label)), m_fill(fill), m_textColor(textColor)
    {
        setObjectName(QStringLiteral("slider_bubble"));
    }
    void set(QRectF box, QPointF labelAt, QString label)
    {
        m_box = box;
        m_labelAt = labelAt;
        m_label = std::move(label);
        setGeometry(box.toAlignedRect());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-m_box.topLeft());
        QPainterPath path;
        path.addRoundedRect(m_box, 2, 2);
        painter.fillPath(path, m_fill);
        FixedTextProps text{.text = m_label, .style = bubbleStyle(m_textColor)};
        const QSizeF size = FixedText::measure(text);
        FixedText::paint(painter, QRectF(m_labelAt, size), text);
    }

private:
    QRectF m_box;
    QPointF m_labelAt;
    QString m_label;
    QColor m_fill;
    QRgb m_textColor;
};

} // namespace

GradientSlider::GradientSlider(GradientSliderProps props, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("slider"));
    setFocusPolicy(Qt::ClickFocus);
    setProps(std::move(props));
}

GradientSlider::~GradientSlider()
{
    delete m_bubble;
}

void GradientSlider::setProps(GradientSliderProps props)
{
    m_props = std::move(props);
    if (m_props.width) {
        setFixedWidth(qRound(*m_props.width));
    }
    updateBubble();
    update();
}

QColor GradientSlider::activeColor() const
{
    return m_props.activeColor.value_or(QColor::fromRgba(AppColors::textStandard));
}

QColor GradientSlider::inactiveColor() const
{
    return m_props.inactiveColor.value_or(QColor::fromRgba(AppColors::textSecondary));
}

QSize GradientSlider::sizeHint() const
{
    return QSize(m_props.width ? qRound(*m_props.width) : 160, 20);
}

QRectF GradientSlider::trackRect() const
{
    // The standard track: inset by half the thumb's width (the overlay radius is 0).
    const qreal inset = kThumbRadius;
    return QRectF(inset, (height() - kTrackHeight) / 2, qMax<qreal>(0, width() - 2 * inset), kTrackHeight);
}

QPointF GradientSlider::thumbCentre() const
{
    const QRectF track = trackRect();
    const qreal span = m_props.max - m_props.min;
    qreal t = span == 0 ? 0 : (m_props.value - m_props.min) / span;
    if (layoutDirection() == Qt::RightToLeft) {
        t = 1 - t;
    }
    return QPointF(track.left() + t * track.width(), track.center().y());
}

qreal GradientSlider::valueAt(qreal x) const
{
    const QRectF track = trackRect();
    qreal t = track.width() <= 0 ? 0 : qBound<qreal>(0, (x - track.left()) / track.width(), 1);
    if (layoutDirection() == Qt::RightToLeft) {
        t = 1 - t;
    }
    if (m_props.divisions && *m_props.divisions > 0) {
        t = qRound(t * *m_props.divisions) / static_cast<qreal>(*m_props.divisions);
    }
    return m_props.min + t * (m_props.max - m_props.min);
}

bool GradientSlider::showsBubble() const
{
    return m_props.label.has_value() && (m_dragging || hasFocus());
}

QSizeF GradientSlider::labelSize() const
{
    return FixedText::measure(FixedTextProps{.text = m_props.label.value_or(QString()), .style = bubbleStyle(AppColors::textStandard)});
}

QRectF GradientSlider::topBubbleRect(QPointF thumb, qreal labelWidth, qreal offset)
{
    return QRectF(thumb.x() - (labelWidth + 8) / 2, thumb.y() - 22 - 19 + offset, labelWidth + 8, 22);
}

QRectF GradientSlider::bottomBubbleRect(QPointF thumb, QSizeF label, qreal offset)
{
    return QRectF(thumb.x() - (label.width() + 8) / 2, thumb.y() + 18 + 4 + offset, label.width() + 8, label.height() + 4);
}

QPointF GradientSlider::bottomLabelPosition(QPointF thumb, QSizeF label, qreal offset)
{
    return QPointF(thumb.x() - label.width() / 2, thumb.y() + (18 - label.height()) / 2 + 18 + 4 + offset);
}

std::optional<QRectF> GradientSlider::bubbleRect() const
{
    if (!showsBubble() || window() == nullptr) {
        return std::nullopt;
    }
    const QPointF thumb = QPointF(mapTo(window(), QPoint(0, 0))) + thumbCentre();
    const QSizeF label = labelSize();
    return m_props.bubblePosition == CustomerShapeType::customerShapeTypeTop
               ? topBubbleRect(thumb, label.width(), m_props.bubbleOffset)
               : bottomBubbleRect(thumb, label, m_props.bubbleOffset);
}

void GradientSlider::updateBubble()
{
    const auto box = bubbleRect();
    if (!box || !isVisible()) {
        if (m_bubble) {
            if (auto *overlay = OverlayHost::of(this)) {
                overlay->remove(m_bubble);
            }
        }
        return;
    }
    const QPointF thumb = QPointF(mapTo(window(), QPoint(0, 0))) + thumbCentre();
    const QSizeF label = labelSize();
    const QPointF labelAt = m_props.bubblePosition == CustomerShapeType::customerShapeTypeTop
                                ? QPointF(thumb.x() - label.width() / 2, box->top())
                                : bottomLabelPosition(thumb, label, m_props.bubbleOffset);
    // Below the thumb the label is re-set in white.
    const QRgb textColor = m_props.bubblePosition == CustomerShapeType::customerShapeTypeTop ? AppColors::textStandard : AppColors::textBright;
    if (!m_bubble) {
        auto *bubble = new SliderBubble(*box, labelAt, *m_props.label, m_props.bubbleColor, textColor);
        bubble->setGeometry(box->toAlignedRect());
        m_bubble = bubble;
        OverlayHost::of(this)->insert(bubble, OverlayHost::EntryKind::passThrough);
    } else {
        static_cast<SliderBubble *>(m_bubble.data())->set(*box, labelAt, *m_props.label);
    }
}

void GradientSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const QPointF thumb = thumbCentre();
    if (kTrackHeight > 0) {
        const qreal radius = kTrackHeight / 2;
        QLinearGradient gradient(track.topLeft(), track.topRight());
        gradient.setColorAt(0, activeColor());
        gradient.setColorAt(1, activeColor());
        const QBrush active(gradient);
        const QBrush inactive(inactiveColor());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QPainterPath left;
        left.addRoundedRect(QRectF(track.left(), track.top(), thumb.x() - track.left(), kTrackHeight), radius, radius);
        QPainterPath right;
        right.addRoundedRect(QRectF(thumb.x(), track.top(), track.right() - thumb.x(), kTrackHeight), radius, radius);
        painter.fillPath(left, rtl ? inactive : active);
        painter.fillPath(right, rtl ? active : inactive);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_props.thumbColor);
    painter.drawEllipse(thumb, kThumbRadius, kThumbRadius);
    if (m_props.innerRadius > 0) {
        painter.setBrush(m_props.innerColor);
        painter.drawEllipse(thumb, m_props.innerRadius, m_props.innerRadius);
    }
}

void GradientSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_dragging = true;
    m_lastValue = valueAt(event->position().x());
    if (m_props.onChanged) {
        m_props.onChanged(m_lastValue);
    }
    updateBubble();
}

void GradientSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        return;
    }
    m_lastValue = valueAt(event->position().x());
    if (m_props.onChanged) {
        m_props.onChanged(m_lastValue);
    }
    updateBubble();
}

void GradientSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        return;
    }
    m_dragging = false;
    if (!isVisible()) {
        return;
    }
    if (m_props.onChangeEnd) {
        m_props.onChangeEnd(m_lastValue);
    }
    clearFocus(); // hides the bubble
    updateBubble();
}

void GradientSlider::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateBubble();
}

void GradientSlider::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateBubble();
}

void GradientSlider::moveEvent(QMoveEvent *)
{
    updateBubble();
}

void GradientSlider::resizeEvent(QResizeEvent *)
{
    updateBubble();
}

void GradientSlider::hideEvent(QHideEvent *)
{
    m_dragging = false;
    updateBubble();
}

} // namespace ui
