#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include "bloc/observe.h"
#include "etc/helpers/selection_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_skeleton.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace zeph {

MessageList::MessageList(ChattingBloc &bloc, RowFactoryMaker rows, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_rows(rows ? std::move(rows) : RowFactoryMaker([&bloc] { return MessageRowsFactory::forBloc(bloc); }))
{
    setFocusPolicy(Qt::ClickFocus);
    setObjectName(QStringLiteral("MessageList-SelectionArea"));
    // Rebuilt only when readiness or the conversation changes: each binding gets a new view.
    bloc::observeSelect(
        bloc, this, [](const ChattingState &s) { return std::make_pair(s.ready(), s.sessionId); },
        [this](const std::pair<bool, QString> &key) { rebuild(key.first, key.second); });
}

void MessageList::rebuild(bool ready, const QString &)
{
    delete m_stack;
    m_stack = nullptr;
    delete m_loading;
    m_loading = nullptr;
    if (!ready) {
        m_loading = new MessageSkeleton(10, this);
        m_loading->setVisibleFraction(0.0);
        m_loading->setGeometry(7, 8, width() - 7, height() - 8);
        m_loading->show();
        return;
    }
    auto *view = new MessagesScrollView(m_bloc, m_rows());
    m_stack = new MessageStack(m_bloc, view, this);
    m_stack->setGeometry(rect());
    view->viewport()->installEventFilter(this);
    connect(view, &MessagesScrollView::selectionChanged, this, [](const QString &text) {
        SelectionService::instance().setSelection(text.isEmpty() ? std::nullopt
                                                                 : std::optional<QList<MarkdownNode>>({MarkdownNode::makeText(text)}));
    });
    m_stack->show();
}

void MessageList::takeFocus()
{
    if (!hasFocus() && isVisible()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void MessageList::resizeEvent(QResizeEvent *)
{
    if (m_stack != nullptr) {
        m_stack->setGeometry(rect());
    }
    if (m_loading != nullptr) {
        m_loading->setGeometry(7, 8, width() - 7, height() - 8);
    }
}

bool MessageList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        Q_EMIT selectionAreaFocusRequested();
    }
    return QWidget::eventFilter(watched, event);
}

void MessageList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && m_stack != nullptr) {
        const QString text = m_stack->view()->selectedText();
        if (!text.isEmpty()) {
            QApplication::clipboard()->setText(text);
            SelectionService::instance().setSelection(QList<MarkdownNode>{MarkdownNode::makeText(text)});
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zeph

namespace zeph {

void MessageList::leaveEvent(QEvent *event)
{
    // Leaving the list darkens its hovered row.
    MessageHoverNotifier::scope(MessageHoverScope::messageList).removeHovering();
    QWidget::leaveEvent(event);
}

} // namespace zeph
