#include "uikit/text_and_icons/marquee_text.h"

#include "timing/durations.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

namespace ui {

namespace {

constexpr qreal kPixelsPerSecond = 34.4;
constexpr qreal kStartValue = -0.3;

} // namespace

MarqueeText::MarqueeText(QString text, app_theme::AppTextStyle style, QWidget *parent)
    : QWidget(parent), m_text(std::move(text)), m_style(std::move(style))
{
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(kStartValue);
    m_animation->setEndValue(1.0);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    relayout();
}

void MarqueeText::setText(const QString &text)
{
    m_text = text;
    relayout();
    update();
}

int MarqueeText::passDurationMs(qreal width)
{
    return int(std::floor(width / kPixelsPerSecond * 1000.0));
}

qreal MarqueeText::currentOffset() const
{
    if (!m_overflow) {
        return 0;
    }
    return -m_animation->currentValue().toReal() * m_textWidth;
}

QSize MarqueeText::sizeHint() const
{
    const QFontMetricsF metrics(m_style.font());
    return {int(std::ceil(m_textWidth)), int(std::ceil(metrics.height()))};
}

void MarqueeText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(m_style.font());
    painter.setPen(m_style.color);
    const QFontMetricsF metrics(m_style.font());
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(currentOffset(), baseline), m_text);
}

void MarqueeText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void MarqueeText::relayout()
{
    m_textWidth = QFontMetricsF(m_style.font()).horizontalAdvance(m_text);
    const bool overflow = m_textWidth > width();
    if (!overflow) {
        m_overflow = false;
        m_animation->stop();
        return;
    }
    const int duration = passDurationMs(m_textWidth);
    if (!m_overflow || m_animation->duration() != int(timing::scaled(std::chrono::milliseconds(duration)).count())) {
        m_animation->stop();
        m_animation->setDuration(int(timing::scaled(std::chrono::milliseconds(std::max(1, duration))).count()));
    }
    m_overflow = true;
    if (m_animation->state() != QAbstractAnimation::Running) {
        m_animation->start();
    }
}

} // namespace ui
