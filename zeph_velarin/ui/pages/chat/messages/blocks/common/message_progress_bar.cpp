#include "ui/pages/chat/messages/blocks/common/message_progress_bar.h"

#include "timing/durations.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"

#include <QPainter>

#include <algorithm>

namespace zeph {

MessageProgressBar::MessageProgressBar(qreal progress, QWidget *parent)
    : QWidget(parent)
    , m_target(std::clamp<qreal>(progress, 0, 1))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(0.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_drawn = value.toReal();
        update();
    });
}

void MessageProgressBar::setProgress(qreal progress)
{
    m_target = std::clamp<qreal>(progress, 0, 1);
    if (qFuzzyCompare(1 + m_target, 1 + m_drawn) && m_animation.state() != QAbstractAnimation::Running) {
        return;
    }
    m_animation.stop();
    m_animation.setStartValue(m_drawn);
    m_animation.setEndValue(m_target);
    m_animation.setDuration(std::max(1, int(timing::scaled(std::chrono::milliseconds(200)).count())));
    m_animation.start();
}

void MessageProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(media_palette::progressTrack));
    const int filled = int(width() * m_drawn + 0.5);
    if (filled > 0) {
        p.fillRect(QRect(0, 0, filled, height()), QColor::fromRgba(media_palette::progressFill));
    }
}

} // namespace zeph
