#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include "timing/durations.h"
#include "uikit/overlay/escape_closer.h"
#include "uikit/overlay/overlay_host.h"

#include <QChildEvent>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zeph {

OverlayPopupMixin::OverlayPopupMixin(QWidget *icon, Placement placement, QString name)
    : QObject(icon)
    , m_icon(icon)
    , m_placement(placement)
    , m_name(std::move(name))
    , m_hideTimer(new QTimer(this))
{
    m_hideTimer->setInterval(timing::scaled(std::chrono::milliseconds(300)));
    connect(m_hideTimer, &QTimer::timeout, this, &OverlayPopupMixin::periodicTryHideOverlay);
}

OverlayPopupMixin::~OverlayPopupMixin()
{
    disposeOverlay();
}

bool OverlayPopupMixin::checking() const
{
    return m_hideTimer->isActive();
}

int OverlayPopupMixin::shiftFor(int cx, int width)
{
    int shift = width - cx - kEdgeRoom;
    if (shift >= 0) {
        shift = 0;
    }
    if (cx < kEdgeRoom) {
        shift = kEdgeRoom - cx;
    }
    return shift;
}

int OverlayPopupMixin::leftFor(int cx, int popupWidth, int width)
{
    // The shift keeps 90 px on either side of the centre; a popup wider than that is moved in
    // whole, so no edge of it is cut by the window.
    const int left = cx + shiftFor(cx, width) - popupWidth / 2;
    return std::max(std::min(kEdgeSpace, std::max(0, width - popupWidth)), std::min(left, width - popupWidth - kEdgeSpace));
}

void OverlayPopupMixin::showOverlay(QWidget *content)
{
    m_hoveringButton = true;
    disposeOverlay();
    if (!m_icon) {
        delete content;
        return;
    }
    ui::OverlayHost *host = ui::OverlayHost::of(m_icon);
    auto *popup = new QWidget;
    popup->setObjectName(m_name);
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bridge = new QWidget(popup);
    m_bridge->setObjectName(m_name + QStringLiteral("Bridge"));
    m_bridge->setFixedSize(kBridgeWidth, kBridgeHeight);
    content->setParent(popup);
    const bool bridgeFirst = m_placement != Placement::above;
    column->addWidget(bridgeFirst ? m_bridge : content, 0, Qt::AlignHCenter);
    column->addWidget(bridgeFirst ? content : m_bridge, 0, Qt::AlignHCenter);
    m_content = content;
    for (QWidget *area : {m_bridge, m_content}) {
        area->installEventFilter(this);
    }
    // Presses land on the controls inside: each of them reports to the pressed flag too.
    for (QWidget *child : m_content->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
    popup->adjustSize();
    m_popup = popup;
    new ui::EscapeCloser(m_icon, [self = QPointer<OverlayPopupMixin>(this)] {
        if (self) {
            self->disposeOverlay();
        }
    }, popup);
    host->insert(popup);
    place();
    popup->show();
    m_hideTimer->start();
}

void OverlayPopupMixin::place()
{
    if (!m_popup || !m_icon) {
        return;
    }
    ui::OverlayHost *host = ui::OverlayHost::of(m_icon);
    const QSize size = m_popup->sizeHint();
    switch (m_placement) {
    case Placement::below: {
        const QPoint anchor = host->mapFromView(m_icon, QPoint(m_icon->width() / 2, m_icon->height()));
        m_popup->setGeometry(anchor.x() + shiftFor(anchor.x(), host->width()) - size.width() / 2, anchor.y(), size.width(),
                             size.height());
        break;
    }
    case Placement::above: {
        const QPoint anchor = host->mapFromView(m_icon, QPoint(m_icon->width() / 2, 0));
        m_popup->setGeometry(anchor.x() + shiftFor(anchor.x(), host->width()) - size.width() / 2, anchor.y() - size.height(),
                             size.width(), size.height());
        break;
    }
    case Placement::aboveLifted: {
        const QPoint anchor = host->mapFromView(m_icon, QPoint(m_icon->width() / 2, 0));
        m_popup->setGeometry(leftFor(anchor.x(), size.width(), host->width()), anchor.y() - kLift - size.height(), size.width(),
                             size.height());
        break;
    }
    }
}

void OverlayPopupMixin::hideOverlay()
{
    m_hoveringButton = false;
    m_hoveringPopup = false;
    periodicTryHideOverlay();
}

void OverlayPopupMixin::onExitButton()
{
    m_hoveringButton = false;
}

void OverlayPopupMixin::periodicTryHideOverlay()
{
    if (!m_hoveringButton && !m_hoveringPopup && !m_pressedInPopup) {
        disposeOverlay();
    }
}

void OverlayPopupMixin::disposeOverlay()
{
    m_hideTimer->stop();
    if (!m_popup) {
        return;
    }
    QWidget *popup = m_popup;
    m_popup = nullptr;
    m_bridge = nullptr;
    m_content = nullptr;
    m_hoveringPopup = false;
    m_pressedInPopup = false;
    popup->hide();
    if (auto *host = qobject_cast<ui::OverlayHost *>(popup->parentWidget())) {
        host->remove(popup);
    } else {
        popup->deleteLater();
    }
}

bool OverlayPopupMixin::eventFilter(QObject *watched, QEvent *event)
{
    const bool area = watched == m_bridge || watched == m_content;
    if (area || (m_popup && watched->isWidgetType() && m_popup->isAncestorOf(static_cast<QWidget *>(watched)))) {
        switch (event->type()) {
        case QEvent::Enter:
            if (area) {
                m_hoveringPopup = true;
            }
            break;
        case QEvent::Leave:
            if (area) {
                m_hoveringPopup = false;
            }
            break;
        case QEvent::MouseButtonPress:
            m_pressedInPopup = true;
            break;
        case QEvent::MouseButtonRelease:
            m_pressedInPopup = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zeph
