#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"

#include <QDateTime>

namespace zeph {
namespace {

ChattingBloc *timelineAbove(const QWidget *view)
{
    for (const QWidget *w = view; w != nullptr; w = w->parentWidget()) {
        if (const auto *list = qobject_cast<const MessagesScrollView *>(w)) {
            return &list->bloc();
        }
    }
    return nullptr;
}

// The send bar's holder of the page that shows this timeline: the nearest one an enclosing
// widget owns. Holders carry no meta-object of their own, so they are told apart by their type.
SenderBloc *senderBeside(const QWidget *view)
{
    for (const QWidget *w = view; w != nullptr; w = w->parentWidget()) {
        for (QObject *child : w->children()) {
            if (auto *sender = dynamic_cast<SenderBloc *>(child)) {
                return sender;
            }
        }
    }
    return nullptr;
}

} // namespace

std::function<SenderBloc *(const QWidget *)> &MessageHelloServices::senderLookup()
{
    static std::function<SenderBloc *(const QWidget *)> lookup;
    return lookup;
}

MessageHelloServices MessageHelloServices::resolve(const QWidget *view, const Message &marker)
{
    MessageHelloServices services;
    services.area = dynamic_cast<AreaBloc *>(AreaBlocCache::instance().find(marker.common().areaId).get());
    services.timeline = timelineAbove(view);
    auto *provider = MainBlocsProvider::maybeOf(view);
    if (provider != nullptr) {
        services.nav = &provider->navBloc();
    }
    QPointer<MainBlocsProvider> tree(provider);
    services.invitations = [tree]() -> ChannelInvitationBloc * {
        auto *holder = tree ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr;
        return holder != nullptr ? &holder->bloc() : nullptr;
    };
    // Looked up when used: a row is made before its page is placed beside the send bar.
    const auto sender = [where = QPointer<const QWidget>(view)]() -> SenderBloc * {
        if (!where) {
            return nullptr;
        }
        const auto &lookup = senderLookup();
        SenderBloc *found = lookup ? lookup(where) : senderBeside(where);
        return found != nullptr && !found->isClosed() ? found : nullptr;
    };
    services.chatBotAvailableAt = [sender] {
        SenderBloc *bloc = sender();
        return bloc != nullptr ? bloc->state().chatBotCommandTimestampAvailable : 0;
    };
    services.enterChatBotMode = [sender] {
        SenderBloc *bloc = sender();
        if (bloc != nullptr) {
            bloc->add(SenderModeChanged{SenderMode::chat});
        }
        return bloc != nullptr;
    };
    services.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return services;
}

} // namespace zeph
