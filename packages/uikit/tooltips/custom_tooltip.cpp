#include "uikit/tooltips/custom_tooltip.h"

#include "uikit/overlay/overlay_host.h"
#include "uikit/tooltips/position_tooltip.h"

#include <QEvent>

namespace ui {

CustomTooltip::CustomTooltip(QWidget *described, BubbleFactory bubble, QPointF offset, TooltipAlignType alignment,
                             OffsetQuery offsetQuery)
    : QObject(described), m_described(described), m_bubble(std::move(bubble)), m_offset(offset),
      m_alignment(alignment), m_offsetQuery(std::move(offsetQuery))
{
    described->installEventFilter(this);
}

CustomTooltip::~CustomTooltip()
{
    hide();
}

void CustomTooltip::show()
{
    hide();
    if (!m_bubble) {
        return;
    }
    OverlayHost *overlay = OverlayHost::of(m_described);
    QWidget *bubble = m_bubble();
    if (bubble == nullptr) {
        return;
    }
    const QPointF offset = (m_offsetQuery ? m_offsetQuery() : std::nullopt).value_or(m_offset);
    bubble->setParent(overlay->parentWidget());
    bubble->ensurePolished();
    bubble->adjustSize();
    const QSize overlaySize = overlay->size();
    QSize size = bubble->size().boundedTo(overlaySize);
    bubble->resize(size);
    const QPoint centre = overlay->mapFromView(m_described, m_described->rect().center());
    const QPointF exactCentre = QPointF(centre) + QPointF(m_described->width() % 2 == 0 ? 0.5 : 0,
                                                          m_described->height() % 2 == 0 ? 0.5 : 0);
    const QPointF topLeft = positionTooltip(QSizeF(size), offset, QSizeF(m_described->size()), QSizeF(overlaySize),
                                            exactCentre, m_alignment);
    bubble->move(overlay->mapTo(overlay->parentWidget(), topLeft.toPoint()));
    overlay->insert(bubble, OverlayHost::EntryKind::passThrough);
    m_entry = bubble;
    m_overlay = overlay;
}

void CustomTooltip::hide()
{
    if (m_entry) {
        QWidget *entry = m_entry.data();
        m_entry.clear();
        if (m_overlay) {
            m_overlay->remove(entry);
        } else {
            entry->deleteLater();
        }
    }
}

bool CustomTooltip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_described) {
        switch (event->type()) {
        case QEvent::Enter:
            show();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
