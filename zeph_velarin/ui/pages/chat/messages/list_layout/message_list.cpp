#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include "bloc/observe.h"
#include "etc/helpers/selection_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "logic/provider/mixer_holder.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/list_layout/message_skeleton.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <memory>
#include <utility>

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
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_pendingTarget.isEmpty() || m_stack == nullptr || !m_bloc.state().getMessageById(m_pendingTarget)) {
            return;
        }
        // After the view has laid out the new page.
        QTimer::singleShot(0, this, [this, target = std::exchange(m_pendingTarget, QString())] {
            if (m_stack != nullptr && m_bloc.state().getMessageById(target)) {
                m_stack->view()->scrollToMessage(target);
            }
        });
    });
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
    view->setTopInset(m_topInset);
    m_stack = new MessageStack(m_bloc, view, this);
    m_stack->setGeometry(rect());
    // Pressing anywhere on the list, rows included, asks for the selection focus.
    connect(view, &MessagesScrollView::pressed, this, [this] {
        Q_EMIT selectionAreaFocusRequested();
        if (m_focus) {
            m_focus->requestMessageListSelectionAreaFocus();
        }
    });
    connect(view, &MessagesScrollView::selectionChanged, this, [](const QString &text) {
        SelectionService::instance().setSelection(text.isEmpty() ? std::nullopt
                                                                 : std::optional<QList<MarkdownNode>>({MarkdownNode::makeText(text)}));
    });
    m_stack->show();
}

void MessageList::follow(AppFocusCubit *focus, MixerHolder *mixer)
{
    m_focus = focus;
    if (focus != nullptr) {
        // Only a request made from now on: an older one was meant for an earlier list.
        bloc::observeSelect(
            *focus, this, [](const AppFocusState &s) { return s.requestMessageListSelectionAreaFocusTime; },
            [this, first = std::make_shared<bool>(true)](qint64) {
                if (!std::exchange(*first, false)) {
                    takeFocus();
                }
            });
    }
    if (mixer != nullptr) {
        connect(mixer, &MixerHolder::viewChanged, this,
                [this, shown = mixer->view().showVoiceChannelDetailSetting](const MixerView &view) mutable {
                    const bool closed = shown && !view.showVoiceChannelDetailSetting;
                    shown = view.showVoiceChannelDetailSetting;
                    if (!closed) {
                        return;
                    }
                    // The panel's closing animates the list's height: decide once it settles.
                    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(300)), this, [this] {
                        if (m_stack != nullptr) {
                            m_stack->view()->remeasure(QStringLiteral("voice channel detail toggle "));
                        }
                    });
                });
    }
}

void MessageList::scrollToTargetMessage(const QString &sessionId, const QString &messageId)
{
    if (sessionId != m_bloc.state().sessionId || messageId.isEmpty()) {
        return;
    }
    if (m_stack != nullptr && m_bloc.state().getMessageById(messageId)) {
        m_pendingTarget.clear();
        m_stack->view()->scrollToMessage(messageId);
        return;
    }
    m_pendingTarget = messageId;
    m_bloc.add(ChattingHistoryInit{messageId, 0, 15});
}

void MessageList::setTopInset(int inset)
{
    m_topInset = inset;
    if (m_stack != nullptr) {
        m_stack->view()->setTopInset(inset);
    }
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
