#include "ui/pages/chat/top_messages/top_message_jumps.h"

#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace zeph {

void followTopMessageJumps(TopMessageBloc &bloc, MessageList &list, ChattingBloc &timeline)
{
    if (!env_service::EnvService::enabledScrollTargetMessage()) {
        return;
    }
    QPointer<MessageList> view(&list);
    QPointer<ChattingBloc> chat(&timeline);
    auto last = std::make_shared<qint64>(bloc.state().scrollingTimestamp);
    // A message outside the loaded window is paged in first; it is brought into view once there.
    auto pending = std::make_shared<QString>();
    auto scrollView = [view]() -> MessagesScrollView * {
        auto *stack = view ? view->stack() : nullptr;
        return stack != nullptr ? stack->view() : nullptr;
    };
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &list, [&bloc, chat, last, pending, scrollView] {
        const TopMessageState &state = bloc.state();
        if (state.scrollingTimestamp == *last) {
            return;
        }
        *last = state.scrollingTimestamp;
        if (!chat || state.sessionId != chat->state().sessionId || state.scrollingMessageId.isEmpty()) {
            return;
        }
        pending->clear();
        if (auto *target = scrollView(); target != nullptr && !target->rowRect(state.scrollingMessageId).isEmpty()) {
            target->scrollToMessage(state.scrollingMessageId);
            return;
        }
        *pending = state.scrollingMessageId;
        chat->add(ChattingHistoryInit{state.scrollingMessageId, 0, 15});
    });
    QObject::connect(&timeline, &bloc::BlocBase::stateChanged, &list, [&list, pending, scrollView] {
        if (pending->isEmpty()) {
            return;
        }
        // After the list has taken the new window in.
        QTimer::singleShot(0, &list, [pending, scrollView] {
            auto *target = scrollView();
            if (pending->isEmpty() || target == nullptr || target->rowRect(*pending).isEmpty()) {
                return;
            }
            target->scrollToMessage(std::exchange(*pending, QString()));
        });
    });
}

} // namespace zeph
