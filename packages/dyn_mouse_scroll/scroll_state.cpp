#include "dyn_mouse_scroll/scroll_state.h"

#include "timing/durations.h"

#include <QScrollBar>

namespace dyn_mouse_scroll {

ScrollState::ScrollState(ScrollPhysics touchPhysics, int scrollDurationMs, QObject *parent)
    : QObject(parent), m_touchPhysics(touchPhysics), m_scrollDurationMs(scrollDurationMs),
      m_animation(new QVariantAnimation(this))
{
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (auto *bar = m_controller.bar()) {
            bar->setValue(qRound(value.toReal())); // the bar clamps to its range
        }
    });
}

void ScrollState::handleTouchScroll()
{
    if (m_physics != ScrollPhysics::neverScrollable) {
        return;
    }
    m_physics = m_touchPhysics;
    emit physicsChanged();
}

void ScrollState::handleDesktopScroll(qreal delta)
{
    QScrollBar *bar = m_controller.bar();
    if (bar == nullptr) {
        return;
    }
    const int position = bar->value();
    if ((position <= bar->minimum() && delta < 0) || (position >= bar->maximum() && bar->maximum() > 0 && delta > 0)) {
        return;
    }
    m_targetOffset += delta;
    m_animation->stop();
    m_animation->setStartValue(static_cast<qreal>(position));
    m_animation->setEndValue(m_targetOffset);
    m_animation->setDuration(static_cast<int>(timing::scaled(std::chrono::milliseconds(m_scrollDurationMs)).count()));
    m_animation->start();
}

} // namespace dyn_mouse_scroll
