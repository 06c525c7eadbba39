#include "ui/pages/chat/send_bar/addons/hovering_popup.h"

#include "timing/durations.h"
#include "ui/overlay/escape_closer.h"
#include "ui/overlay/overlay_host.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zeph {

HoveringPopup::HoveringPopup(QWidget *button)
    : QObject(button)
    , m_button(button)
    , m_hideTimer(new QTimer(this))
{
    m_hideTimer->setInterval(timing::scaled(std::chrono::milliseconds(300)));
    connect(m_hideTimer, &QTimer::timeout, this, &HoveringPopup::periodicTryHideOverlay);
}

HoveringPopup::~HoveringPopup()
{
    disposeOverlay();
}

bool HoveringPopup::checking() const
{
    return m_hideTimer->isActive();
}

int HoveringPopup::shiftFor(int cx, int width)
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

int HoveringPopup::leftFor(int cx, int popupWidth, int width)
{
    // The shift keeps 90 px on either side of the centre; a popup wider than that is moved in
    // whole, so no edge of it is cut by the window.
    const int left = cx + shiftFor(cx, width) - popupWidth / 2;
    return std::max(std::min(kEdgeSpace, std::max(0, width - popupWidth)), std::min(left, width - popupWidth - kEdgeSpace));
}

void HoveringPopup::showOverlay(QWidget *content)
{
    m_hoveringButton = true;
    disposeOverlay();
    if (!m_button) {
        delete content;
        return;
    }
    ui::OverlayHost *host = ui::OverlayHost::of(m_button);
    auto *popup = new QWidget;
    popup->setObjectName(QStringLiteral("SendBarAddonPopup"));
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // A small transparent strip on top of the content: a hover area of its own.
    m_strip = new QWidget(popup);
    m_strip->setObjectName(QStringLiteral("SendBarAddonPopupStrip"));
    m_strip->setFixedSize(20, 18);
    column->addWidget(m_strip, 0, Qt::AlignHCenter);
    content->setParent(popup);
    column->addWidget(content, 0, Qt::AlignHCenter);
    m_content = content;
    for (QWidget *area : {m_strip, m_content}) {
        area->installEventFilter(this);
    }
    // Presses land on the items: each of them reports to the pressed flag too.
    for (QWidget *child : m_content->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
    popup->adjustSize();
    m_popup = popup;
    new ui::EscapeCloser(m_button, [self = QPointer<HoveringPopup>(this)] {
        if (self) {
            self->disposeOverlay();
        }
    }, popup);
    host->insert(popup);
    place();
    popup->show();
    m_hideTimer->start();
}

void HoveringPopup::place()
{
    if (!m_popup || !m_button) {
        return;
    }
    ui::OverlayHost *host = ui::OverlayHost::of(m_button);
    const QPoint centre = host->mapFromView(m_button, QPoint(m_button->width() / 2, 0));
    const QSize size = m_popup->sizeHint();
    m_popup->setGeometry(leftFor(centre.x(), size.width(), host->width()), centre.y() - kLift - size.height(), size.width(),
                         size.height());
}

void HoveringPopup::hideOverlay()
{
    m_hoveringButton = false;
    m_hoveringPopup = false;
    periodicTryHideOverlay();
}

void HoveringPopup::onExitButton()
{
    m_hoveringButton = false;
}

void HoveringPopup::periodicTryHideOverlay()
{
    if (!m_hoveringButton && !m_hoveringPopup && !m_pressedInPopup) {
        disposeOverlay();
    }
}

void HoveringPopup::disposeOverlay()
{
    m_hideTimer->stop();
    if (!m_popup) {
        return;
    }
    QWidget *popup = m_popup;
    m_popup = nullptr;
    m_strip = nullptr;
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

bool HoveringPopup::eventFilter(QObject *watched, QEvent *event)
{
    const bool area = watched == m_strip || watched == m_content;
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
