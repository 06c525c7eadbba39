#pragma once

#include <QtGlobal>

class QWidget;
class QVariantAnimation;

namespace dyn_mouse_scroll {
class ScrollController;
}

namespace zeph {

/// What `scrollToRenderBox` measures: the scroll offset P, the viewport's extent E, the box's
/// top T relative to the viewport and its height H, all in pixels.
struct ScrollBoxGeometry {
    qreal offset = 0;
    qreal extent = 0;
    qreal boxTop = 0;
    qreal boxHeight = 0;
};

/// The offset that brings the box into view: its bottom to the viewport's bottom when
/// `alignBottom` is forced; otherwise its top to the top when it is taller than the viewport
/// or starts above it, its bottom to the bottom when any of it lies below, else unchanged.
[[nodiscard]] qreal scrollTargetFor(const ScrollBoxGeometry &geometry, bool alignBottom);

/// Scrolls the list that `controller` drives so that `box` becomes visible, animated over
/// 300 ms (ease-in-out). `viewport` is the scroll view's viewport, an ancestor of `box`.
/// Nothing happens without an attached scroll bar or when `box` is not inside `viewport`.
/// Returns the running animation (owned by the scroll bar; a new call stops the previous one).
QVariantAnimation *scrollToRenderBox(dyn_mouse_scroll::ScrollController &controller, QWidget *box, bool alignBottom,
                                     QWidget *viewport);

} // namespace zeph
