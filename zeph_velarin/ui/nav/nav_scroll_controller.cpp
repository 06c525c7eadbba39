#include "ui/nav/nav_scroll_controller.h"

#include <QTimer>

#include <algorithm>

namespace zeph {

NavScrollController::NavScrollController(QObject *parent)
    : QObject(parent)
{
}

bool NavScrollController::isAnimating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void NavScrollController::setExtents(qreal viewport, qreal maxExtent)
{
    m_viewport = viewport;
    m_maxExtent = std::max<qreal>(0, maxExtent);
    if (m_offset > m_maxExtent) {
        setOffset(m_maxExtent);
    }
}

void NavScrollController::setOffset(qreal offset)
{
    const qreal clamped = std::clamp<qreal>(offset, 0, m_maxExtent);
    if (clamped == m_offset) {
        return;
    }
    m_offset = clamped;
    Q_EMIT offsetChanged(m_offset);
}

void NavScrollController::jumpTo(qreal offset)
{
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
    }
    setOffset(offset);
}

void NavScrollController::animateTo(qreal target, std::chrono::milliseconds duration)
{
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
    }
    target = std::clamp<qreal>(target, 0, m_maxExtent);
    if (duration.count() <= 0 || target == m_offset) {
        setOffset(target);
        QTimer::singleShot(0, this, &NavScrollController::animationFinished);
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(m_offset);
    animation->setEndValue(target);
    animation->setDuration(static_cast<int>(duration.count()));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setOffset(value.toReal()); });
    connect(animation, &QVariantAnimation::finished, this, [this, animation] {
        animation->deleteLater();
        Q_EMIT animationFinished();
    });
    m_animation = animation;
    animation->start();
}

} // namespace zeph
