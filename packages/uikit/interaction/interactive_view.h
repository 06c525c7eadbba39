#pragma once

#include "uikit/interaction/regular_item_state_mixin.h"

#include <QWidget>

namespace ui {

/// Base of the toolkit's clickable views: a hover region around a tap recogniser around the
/// painted looks. Pointer events feed the view's `RegularItemStateMixin`; a tap completes when
/// the primary button is released over the view, and is cancelled when the pointer leaves the
/// view while the button is held. The view repaints on every change of the interaction state.
class InteractiveView : public QWidget {
    Q_OBJECT
public:
    explicit InteractiveView(QWidget *parent = nullptr);

    [[nodiscard]] const RegularItemStateMixin &interaction() const { return m_state; }
    [[nodiscard]] bool isHovering() const { return m_state.isHovering(); }
    [[nodiscard]] bool isPressed() const { return m_state.isPressed(); }

protected:
    /// False makes the view ignore primary presses entirely (no pressed look, no tap).
    [[nodiscard]] virtual bool handlesTaps() const { return true; }
    virtual void tapDown(const QPoint &) {}
    /// A completed tap; the pressed flag is already cleared.
    virtual void tapped(const QPoint &) {}
    /// Whether secondary clicks are taken here; otherwise they reach the parent.
    [[nodiscard]] virtual bool handlesSecondaryTaps() const { return false; }
    virtual void secondaryTapped(const QPoint &) {}
    virtual void pointerEntered() {}
    virtual void pointerExited() {}

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void exitPointer();
    RegularItemStateMixin m_state;
    bool m_tapArmed = false;
    bool m_pointerInside = false;
};

} // namespace ui
