#include "ui/pages/chat/pages/area_messages_page.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/provider/mixer_holder.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/pages/chat_page_parts.h"

#include <QVBoxLayout>
#include <QEvent>

namespace zeph {

using namespace chat_page_parts;

namespace {

constexpr int kPinnedInset = 14;

} // namespace

AreaMessagesPage::AreaMessagesPage(ChattingBloc &bloc, QWidget *parent, Rows rows)
    : QWidget(parent)
    , m_list(new MessageList(
          bloc, [&bloc, rows] { return MessageRowsFactory::forBloc(bloc, rows.hooks, rows.avatarMenu, rows.holders); }, this))
    , m_pinnedSlot(new QWidget(this))
    , m_sendBarSlot(standIn(QString(), kSendBarHeight, this))
{
    if (MainBlocsProvider *tree = rows.holders.tree) {
        m_list->follow(&tree->appFocusCubit(), tree->holderAs<MixerHolder>(MainHolderRow::mixer));
    }
    auto *slotLayout = new QVBoxLayout(m_pinnedSlot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    // The bar comes and goes inside the slot: place the slot again whenever it does.
    m_pinnedSlot->installEventFilter(this);
}

void AreaMessagesPage::placePinnedSlot()
{
    const int pinned = m_pinnedSlot->sizeHint().isValid() ? m_pinnedSlot->sizeHint().height() : 0;
    m_pinnedSlot->setGeometry(kPinnedInset, 0, width() - 2 * kPinnedInset, std::max(0, pinned));
    m_pinnedSlot->raise();
    // The bar floats over the list: the oldest message must still scroll out from under it.
    m_list->setTopInset(std::max(0, pinned));
}

void AreaMessagesPage::setSendBar(QWidget *sendBar)
{
    if (m_sendBar == nullptr) {
        delete m_sendBarSlot;
        m_sendBarSlot = new QWidget(this);
        auto *slotLayout = new QVBoxLayout(m_sendBarSlot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_sendBarSlot->installEventFilter(this);
    }
    m_sendBar = sendBar;
    m_sendBarSlot->layout()->addWidget(sendBar);
    m_sendBarSlot->show();
    place();
}

void AreaMessagesPage::setSendBarTooltip(QWidget *tooltip)
{
    m_tooltip = tooltip;
    tooltip->setParent(this);
    tooltip->installEventFilter(this);
    place();
}

bool AreaMessagesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pinnedSlot && event->type() == QEvent::LayoutRequest) {
        placePinnedSlot();
    }
    if ((watched == m_sendBarSlot || watched == m_tooltip)
        && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void AreaMessagesPage::resizeEvent(QResizeEvent *)
{
    place();
}

void AreaMessagesPage::place()
{
    const int sendBar = m_sendBar != nullptr ? std::max(0, m_sendBarSlot->sizeHint().height()) : m_sendBarSlot->height();
    // The send-bar tooltip takes no room until it shows.
    const int tooltipRow = m_tooltip != nullptr && !m_tooltip->isHidden() ? m_tooltip->sizeHint().height() + 4 : 0;
    m_list->setGeometry(0, 0, width(), height() - sendBar - tooltipRow);
    placePinnedSlot();
    if (m_tooltip != nullptr) {
        const QSize hint = m_tooltip->sizeHint();
        m_tooltip->setGeometry(10, height() - sendBar - tooltipRow, std::min(hint.width(), width() - 20), hint.height());
    }
    m_sendBarSlot->setGeometry(0, height() - sendBar, width(), sendBar);
}

} // namespace zeph
