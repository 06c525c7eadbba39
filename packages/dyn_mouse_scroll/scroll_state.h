#pragma once

#include "dyn_mouse_scroll/scroll_controller.h"

#include <QVariantAnimation>

namespace dyn_mouse_scroll {

/// How the built list reacts to drags by itself.
enum class ScrollPhysics { neverScrollable, clamping };

/// The wheel state of one `DynMouseScroll`: the physics handed to the builder and the offset
/// the wheel steps add up to.
class ScrollState : public QObject {
    Q_OBJECT
public:
    ScrollState(ScrollPhysics touchPhysics, int scrollDurationMs, QObject *parent = nullptr);

    [[nodiscard]] ScrollController &controller() { return m_controller; }
    [[nodiscard]] ScrollPhysics physics() const { return m_physics; }
    [[nodiscard]] qreal targetOffset() const { return m_targetOffset; }
    [[nodiscard]] bool isAnimating() const { return m_animation->state() == QAbstractAnimation::Running; }

    /// A press on the list: switches to the touch physics once.
    void handleTouchScroll();
    /// One wheel step of `delta` logical pixels (positive scrolls toward the end).
    void handleDesktopScroll(qreal delta);

signals:
    void physicsChanged();

private:
    ScrollController m_controller;
    ScrollPhysics m_physics = ScrollPhysics::neverScrollable;
    ScrollPhysics m_touchPhysics;
    int m_scrollDurationMs;
    qreal m_targetOffset = 0;
    QVariantAnimation *m_animation;
};

} // namespace dyn_mouse_scroll
