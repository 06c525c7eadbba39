#include "uikit/small_views/shake_widget.h"

#include <QEvent>
#include <QList>

namespace ui {

namespace {

struct Segment {
    qreal from;
    qreal to;
    qreal weight;
};

QList<Segment> toActionTimes(qreal offset, int times)
{
    const Segment base[] = {{0, offset, 1}, {offset, 0, 2}, {0, -offset, 3}, {-offset, 0, 4}};
    QList<Segment> list;
    for (const auto &segment : base) {
        for (int j = 0; j < std::max(1, times); ++j) {
            list.append({segment.from, segment.to, segment.weight + 4.0 * j});
        }
    }
    return list;
}

} // namespace

ShakeWidget::ShakeWidget(QWidget *child, QVariantAnimation *controller, qreal offset, int times, QWidget *parent)
    : QWidget(parent), m_child(child), m_controller(controller), m_offset(offset), m_times(times)
{
    child->setParent(this);
    if (controller) {
        connect(controller, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            apply(value.toReal());
        });
        connect(controller, &QAbstractAnimation::finished, this, [this] {
            if (m_controller && m_controller->direction() == QAbstractAnimation::Forward) {
                m_controller->setDirection(QAbstractAnimation::Backward);
                m_controller->start();
            }
        });
    }
    apply(0);
}

void ShakeWidget::shake(QVariantAnimation *controller)
{
    if (!controller) {
        return;
    }
    controller->setDirection(QAbstractAnimation::Forward);
    if (controller->state() != QAbstractAnimation::Running) {
        controller->start();
    }
}

qreal ShakeWidget::shakeValue(qreal t, qreal offset, int times)
{
    const auto segments = toActionTimes(offset, times);
    qreal total = 0;
    for (const auto &segment : segments) {
        total += segment.weight;
    }
    t = std::clamp(t, 0.0, 1.0);
    qreal start = 0;
    for (const auto &segment : segments) {
        const qreal end = start + segment.weight / total;
        if (t <= end + 1e-12) {
            const qreal local = segment.weight > 0 ? (t - start) / (end - start) : 1;
            return segment.from + (segment.to - segment.from) * std::clamp(local, 0.0, 1.0);
        }
        start = end;
    }
    return segments.isEmpty() ? 0 : segments.last().to;
}

QSize ShakeWidget::sizeHint() const
{
    return m_child->sizeHint();
}

bool ShakeWidget::event(QEvent *event)
{
    // Without a layout of its own, a change of the child's size hint stops here unless passed on.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QWidget::event(event);
}

void ShakeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_child->resize(size());
}

void ShakeWidget::apply(qreal t)
{
    const qreal v = shakeValue(t, m_offset, m_times);
    m_displacement = QPointF(15 * v, 15 * v);
    m_child->setGeometry(QRect(m_displacement.toPoint(), size()));
}

} // namespace ui
