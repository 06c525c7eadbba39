#include "ui_user/progress_bar.h"

#include "timing/durations.h"
#include "app_theme/app_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using app_theme::AppColors;

namespace ui_user {

ProgressBar::ProgressBar(qreal value, QWidget *parent)
    : QWidget(parent)
    , m_target(std::clamp(value, 0.0, 1.0))
    , m_drawn(m_target)
{
    setFixedHeight(8);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_drawn = v.toReal();
        update();
    });
}

void ProgressBar::setValue(qreal value)
{
    const qreal next = std::clamp(value, 0.0, 1.0);
    if (next == m_target) {
        return;
    }
    m_target = next;
    m_animation.stop();
    const auto duration = timing::scaled(std::chrono::milliseconds(200)).count();
    if (duration <= 0) {
        m_drawn = next;
        update();
        return;
    }
    m_animation.setDuration(int(duration));
    m_animation.setStartValue(m_drawn);
    m_animation.setEndValue(next);
    m_animation.start();
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(AppColors::hoverVeil), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 10, 10);

    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath clip;
    clip.addRoundedRect(inner, 10, 10);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.fillRect(inner, QColor::fromRgba(AppColors::hoverVeil));
    const QRectF bar(inner.left(), inner.top(), inner.width() * m_drawn, inner.height());
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::accent));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::accentLight));
    painter.fillRect(bar, gradient);
}

} // namespace ui_user
