#include "ui/pages/chat/top_messages/top_message_router.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/top_messages/top_message_list_view.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace zeph {

// ---- router ----

TopMessageRouter::TopMessageRouter(TopMessageBloc &bloc, AreaStates *area, const Message &message, std::function<void()> close,
                                   QWidget *parent)
    : QWidget(parent)
    , m_message(message)
{
    if (ExtensionMessageStatus::isDeleted(message) || ExtensionMessageStatus::isRecall(message)
        || message.kind() == MessageKind::first) {
        return;
    }
    auto actions = std::make_shared<MessageRowActions>();
    if (close) {
        // A picture opened in the viewer closes the panel, on the next loop turn: the click that
        // opened it is still running inside the row the panel deletes. The timer lives with the
        // panel's view, not the row: the full picture's download may rebuild the rows first.
        QPointer<TopMessageRouter> self(this);
        actions->afterImagePreview = [self, close] {
            QWidget *view = self.data();
            while (view && !qobject_cast<TopMessageListView *>(view)) {
                view = view->parentWidget();
            }
            if (view) {
                QTimer::singleShot(0, view, close);
            }
        };
    }
    m_actions = actions;
    m_row = new MessageRow(this, MessageHoverScope::topMessageList, std::move(actions));
    MessageRowContext context;
    context.isFirst = true;
    context.previousIsFirstMessage = true; // the tight top gap: the list draws its own spacing
    m_row->bind(message, context);
    m_badges = new TopMessageItemBadges(bloc, area, message, this);
    m_badges->hide();
    auto &scope = MessageHoverNotifier::scope(MessageHoverScope::topMessageList);
    connect(&scope, &MessageHoverNotifier::changed, this, [this] { place(); });
}

int TopMessageRouter::heightAt(int width) const
{
    return m_row ? m_row->heightAt(width) : 0;
}

void TopMessageRouter::resizeEvent(QResizeEvent *)
{
    if (m_row) {
        m_row->setGeometry(rect());
    }
    place();
}

void TopMessageRouter::showEvent(QShowEvent *)
{
    // The panel has no chat holder of its own: media rows use the timeline of the same channel
    // in this window (downloads, the full picture for the viewer), once the panel is shown.
    if (!m_actions || m_actions->chatting) {
        return;
    }
    for (auto *timeline : window()->findChildren<MessagesScrollView *>()) {
        if (timeline->bloc().state().sessionId == m_message.common().channelId) {
            m_actions->chatting = &timeline->bloc();
            m_actions->holders = timeline->rowHolders();
            // Its live content (an invitation card asks the holder's session and enters through
            // the page's holders) is made again.
            if (m_row) {
                m_row->holderArrived();
            }
            break;
        }
    }
}

void TopMessageRouter::place()
{
    if (!m_row || !m_badges) {
        return;
    }
    const bool lit = MessageHoverNotifier::scope(MessageHoverScope::topMessageList).isMessageSelecting(m_message.id());
    const QRect slot = m_row->geometryNow().toolbarSlot;
    const QSize size = m_badges->sizeHint();
    m_badges->setGeometry(QRect(QPoint(slot.right() + 1 - size.width() - 6, slot.top() + 6), size));
    m_badges->setVisible(lit && size.width() > 0);
    m_badges->raise();
}

} // namespace zeph
