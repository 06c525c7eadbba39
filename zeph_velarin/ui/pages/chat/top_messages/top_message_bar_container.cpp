#include "ui/pages/chat/top_messages/top_message_bar_container.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/chat/top_messages/top_message_bar_parts.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using namespace top_message_bar_parts;

namespace {

constexpr QRgb kBarBackground = app_theme::AppColors::pinnedBar;
constexpr int kBarPadding = 8;

} // namespace

// ---- container ----

TopMessageBarContainer::TopMessageBarContainer(TopMessageBloc &bloc, QWidget *text, std::function<void()> onClick,
                                               QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_prefix(new TopMessagePrefixWrapper(bloc))
    , m_slot(new QWidget)
    , m_onClick(std::move(onClick))
{
    setObjectName(QStringLiteral("TopMessageBarContainer"));
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kBarPadding, 4, kBarPadding, 4);
    row->setSpacing(0);
    row->addWidget(m_prefix);
    row->addWidget(text, 1);
    row->addSpacing(8);
    m_slot->setFixedSize(16, kBarRow);
    auto *slotLayout = new QVBoxLayout(m_slot);
    slotLayout->setContentsMargins(0, 2, 0, 2);
    row->addWidget(m_slot);
    setFixedHeight(kBarRow + 8);
}

void TopMessageBarContainer::setHovering(bool hovering)
{
    if (hovering == m_hovering) {
        return;
    }
    m_hovering = hovering;
    if (hovering) {
        m_hide = new HideTopMessageBarButton(m_bloc, m_slot);
        m_slot->layout()->addWidget(m_hide);
        m_hide->show();
    } else if (m_hide != nullptr) {
        // Later, not now: the button may be in the middle of its own click.
        m_hide->hide();
        m_hide->deleteLater();
        m_hide = nullptr;
    }
}

void TopMessageBarContainer::enterEvent(QEnterEvent *)
{
    setHovering(true);
}

void TopMessageBarContainer::leaveEvent(QEvent *)
{
    setHovering(false);
}

void TopMessageBarContainer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick) {
        m_onClick();
    }
}

void TopMessageBarContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kBarBackground));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}

} // namespace zeph
