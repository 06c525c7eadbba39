#include "ui/pages/chat/top_messages/top_message_jumps.h"

#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/messages/list_layout/message_list.h"
#include "ui/pages/chat/messages/list_layout/message_stack.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include <QPointer>

namespace zeph {

void followTopMessageJumps(TopMessageBloc &bloc, MessageList &list, ChattingBloc &timeline)
{
    if (!env_service::EnvService::enabledScrollTargetMessage()) {
        return;
    }
    QPointer<MessageList> view(&list);
    QPointer<ChattingBloc> chat(&timeline);
    auto last = std::make_shared<qint64>(bloc.state().scrollingTimestamp);
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &list, [&bloc, view, chat, last] {
        const TopMessageState &state = bloc.state();
        if (state.scrollingTimestamp == *last) {
            return;
        }
        *last = state.scrollingTimestamp;
        if (!view || !chat || state.sessionId != chat->state().sessionId || state.scrollingMessageId.isEmpty()) {
            return;
        }
        if (auto *stack = view->stack(); stack != nullptr && stack->view() != nullptr) {
            stack->view()->scrollToMessage(state.scrollingMessageId);
        } else {
            chat->add(ChattingHistoryInit{state.scrollingMessageId, 0, 15});
        }
    });
}

} // namespace zeph
