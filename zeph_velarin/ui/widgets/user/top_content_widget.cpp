#include "ui/widgets/user/top_content_widget.h"

namespace zeph {

TopContentWidget::TopContentWidget(QWidget *child, std::function<QWidget *()> hoverView, bool enabled,
                                   std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_child(child)
    , m_makeHover(std::move(hoverView))
    , m_enabled(enabled)
    , m_onTap(std::move(onTap))
{
    child->setParent(this);
    child->move(0, 0);
    resize(child->size());
    setMinimumSize(child->minimumSize());
    if (m_enabled) {
        setCursor(Qt::PointingHandCursor);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { applyState(); });
}

void TopContentWidget::applyState()
{
    const bool show = m_enabled && isHovering() && m_makeHover;
    if (show && !m_hover) {
        m_hover = m_makeHover();
        m_hover->setParent(this);
        m_hover->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_hover->adjustSize();
        m_hover->move((width() - m_hover->width()) / 2, (height() - m_hover->height()) / 2);
        m_hover->show();
    } else if (!show && m_hover) {
        m_hover->hide();
        m_hover->deleteLater();
        m_hover.clear();
    }
}

void TopContentWidget::tapped(const QPoint &)
{
    if (m_enabled && m_onTap) {
        m_onTap();
    }
}

void TopContentWidget::resizeEvent(QResizeEvent *)
{
    m_child->resize(size());
    if (m_hover) {
        m_hover->move((width() - m_hover->width()) / 2, (height() - m_hover->height()) / 2);
    }
}

} // namespace zeph
