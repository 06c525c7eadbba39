#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"

#include <QDateTime>

namespace zeph {

MessageHelloServices MessageHelloServices::of(const MessageRowHolders &holders, ChattingBloc *timeline, const Message &marker)
{
    MessageHelloServices services;
    if (holders.area && holders.area->areaId() == marker.common().areaId) {
        services.area = holders.area.data();
    }
    services.timeline = timeline;
    QPointer<MainBlocsProvider> tree = holders.tree;
    if (tree) {
        services.nav = &tree->navBloc();
    }
    services.invitations = [tree]() -> ChannelInvitationBloc * {
        auto *holder = tree ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr;
        return holder != nullptr ? &holder->bloc() : nullptr;
    };
    if (tree) {
        services.showInvitation = [tree](QWidget *context, const AreaDetail &area, const QString &areaId) {
            invitationPresenterOf(tree.data()).showInvitation(context, area, ChannelInviteDetail{QString(), QString(), areaId});
        };
    }
    const auto sender = [composer = holders.sender]() -> SenderBloc * {
        return composer && !composer->isClosed() ? composer.data() : nullptr;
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
