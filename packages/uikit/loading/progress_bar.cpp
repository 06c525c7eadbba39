#include "uikit/loading/progress_bar.h"

#include "app_theme/app_colors.h"
#include "timing/durations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using app_theme::AppColors;

namespace ui {

ProgressBarStyle ProgressBarStyle::download()
{
    return {.outlined = true,
            .startsEmpty = false,
            .fixedHeight = true,
            .size = {200, 8},
            .track = QColor::fromRgba(AppColors::hoverVeil),
            .fill = QColor::fromRgba(AppColors::accent),
            .fillEnd = QColor::fromRgba(AppColors::accentLight),
            .border = QColor::fromRgba(AppColors::hoverVeil)};
}

ProgressBarStyle ProgressBarStyle::media()
{
    return {.outlined = false,
            .startsEmpty = true,
            .fixedHeight = false,
            .size = {100, 2},
            .track = QColor::fromRgba(AppColors::textSecondary),
            .fill = QColor::fromRgba(AppColors::textStandard),
            .fillEnd = QColor::fromRgba(AppColors::textStandard),
            .border = QColor::fromRgba(AppColors::transparent)};
}

ProgressBar::ProgressBar(qreal value, ProgressBarStyle style, QWidget *parent)
    : QWidget(parent)
    , m_style(std::move(style))
    , m_target(std::clamp<qreal>(value, 0, 1))
    , m_drawn(m_style.startsEmpty ? 0 : m_target)
{
    if (m_style.fixedHeight) {
        setFixedHeight(m_style.size.height());
    }
    if (!m_style.outlined) {
        // A flat bar lies over media, whose clicks it must not take.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_drawn = v.toReal();
        update();
    });
}

void ProgressBar::setValue(qreal value)
{
    const qreal next = std::clamp<qreal>(value, 0, 1);
    const bool running = m_animation.state() == QAbstractAnimation::Running;
    if (next == m_target && (running || qFuzzyCompare(1 + next, 1 + m_drawn))) {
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
    if (!m_style.outlined) {
        painter.fillRect(rect(), m_style.track);
        const int filled = int(width() * m_drawn + 0.5);
        if (filled > 0) {
            painter.fillRect(QRect(0, 0, filled, height()), m_style.fill);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_style.border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 10, 10);

    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath clip;
    clip.addRoundedRect(inner, 10, 10);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.fillRect(inner, m_style.track);
    const QRectF bar(inner.left(), inner.top(), inner.width() * m_drawn, inner.height());
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, m_style.fill);
    gradient.setColorAt(1, m_style.fillEnd);
    painter.fillRect(bar, gradient);
}

} // namespace ui
