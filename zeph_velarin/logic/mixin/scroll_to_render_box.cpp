#include "logic/mixin/scroll_to_render_box.h"

#include "dyn_mouse_scroll/scroll_controller.h"
#include "timing/durations.h"

#include <QEasingCurve>
#include <QPointer>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWidget>

#include <chrono>
#include <cmath>

namespace zeph {

namespace {

const char *const kAnimationName = "scrollToRenderBox";

qreal bottomAligned(const ScrollBoxGeometry &g)
{
    return g.offset - (g.extent - (g.boxTop + g.boxHeight));
}

} // namespace

qreal scrollTargetFor(const ScrollBoxGeometry &g, bool alignBottom)
{
    if (alignBottom) {
        return bottomAligned(g);
    }
    if (g.boxHeight > g.extent || g.boxTop < 0) {
        return g.offset + g.boxTop;
    }
    if (g.boxTop >= g.extent || g.boxTop + g.boxHeight >= g.extent) {
        return bottomAligned(g);
    }
    return g.offset;
}

QVariantAnimation *scrollToRenderBox(dyn_mouse_scroll::ScrollController &controller, QWidget *box, bool alignBottom,
                                     QWidget *viewport)
{
    QScrollBar *bar = controller.bar();
    if (bar == nullptr || box == nullptr || viewport == nullptr || !viewport->isAncestorOf(box)) {
        return nullptr;
    }
    ScrollBoxGeometry geometry;
    geometry.offset = bar->value();
    geometry.extent = viewport->height();
    geometry.boxTop = box->mapTo(viewport, QPoint(0, 0)).y();
    geometry.boxHeight = box->height();
    const int target = static_cast<int>(std::lround(
        std::clamp(scrollTargetFor(geometry, alignBottom), qreal(bar->minimum()), qreal(bar->maximum()))));

    if (auto *previous = bar->findChild<QVariantAnimation *>(QString::fromLatin1(kAnimationName), Qt::FindDirectChildrenOnly)) {
        previous->setObjectName(QString());
        previous->stop(); // deletes itself once stopped
    }
    auto *animation = new QVariantAnimation(bar);
    animation->setObjectName(QString::fromLatin1(kAnimationName));
    QEasingCurve easeInOut(QEasingCurve::BezierSpline);
    easeInOut.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    animation->setEasingCurve(easeInOut);
    animation->setDuration(static_cast<int>(timing::scaled(std::chrono::milliseconds(300)).count()));
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    QPointer<QScrollBar> guard = bar;
    QObject::connect(animation, &QVariantAnimation::valueChanged, bar, [guard](const QVariant &value) {
        if (guard) {
            guard->setValue(value.toInt());
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace zeph
