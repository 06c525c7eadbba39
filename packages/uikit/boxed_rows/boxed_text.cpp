#include "uikit/boxed_rows/boxed_text.h"

#include <QPainter>

namespace ui {

BoxedText::BoxedText(BoxedTextProps props, QWidget *parent) : InteractiveView(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setProps(std::move(props));
}

void BoxedText::setProps(BoxedTextProps props)
{
    m_props = std::move(props);
    if (m_props.action) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    updateGeometry();
    update();
}

FixedTextProps BoxedText::labelProps() const
{
    FixedTextProps label;
    label.text = m_props.text;
    label.style = m_props.style;
    label.width = m_props.width;
    label.height = m_props.height;
    label.baseline = m_props.baseline;
    label.centred = m_props.centred;
    label.selected = m_props.selected;
    label.warning = m_props.warning;
    label.buttonTextType = m_props.buttonTextType;
    label.hovering = isHovering();
    label.pressed = isPressed();
    label.disabled = isUnavailable();
    label.maxLines = 1;
    return label;
}

QSize BoxedText::sizeHint() const
{
    const QSizeF size = FixedText::measure(labelProps(), m_props.maxWidth);
    return QSizeF(qMin(size.width(), m_props.maxWidth), size.height()).toSize();
}

void BoxedText::tapped(const QPoint &)
{
    if (!isUnavailable()) {
        m_props.action();
    }
}

void BoxedText::secondaryTapped(const QPoint &position)
{
    if (m_props.secondaryAction) {
        m_props.secondaryAction(position);
    }
}

void BoxedText::showEvent(QShowEvent *event)
{
    InteractiveView::showEvent(event);
    if (m_props.autofocus && !m_focusTaken) {
        m_focusTaken = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void BoxedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FixedText::paint(painter, QRectF(0, 0, qMin<qreal>(width(), m_props.maxWidth), height()), labelProps());
}

} // namespace ui
