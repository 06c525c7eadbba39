#include "ui_user/animated_background.h"

#include "timing/durations.h"
#include "app_theme/app_colors.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui_user {

AnimatedBackground::AnimatedBackground(QWidget *child, qreal cornerRadius, QWidget *parent)
    : QWidget(parent)
    , m_radius(cornerRadius)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) {
        layout->addWidget(child);
    }
    QEasingCurve easeOut(QEasingCurve::BezierSpline);
    easeOut.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    m_animation.setEasingCurve(easeOut);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
}

void AnimatedBackground::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    m_animation.stop();
    m_animation.setDuration(int(timing::scaled(std::chrono::milliseconds(300)).count()));
    m_animation.setStartValue(m_opacity);
    m_animation.setEndValue(active ? 1.0 : 0.0);
    if (m_animation.duration() <= 0) {
        m_opacity = active ? 1.0 : 0.0;
        update();
        return;
    }
    m_animation.start();
}

void AnimatedBackground::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::rule));
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

} // namespace ui_user
