#include "ui/pages/chat/messages/message_decoration/message_action_wiring.h"

#include "data/sdk/repository/im_repository.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/cubit/reaction/reaction_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/chat/messages/report/report.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

std::shared_ptr<MessageActionHooks> areaMessageActionHooks(AreaBloc &area, const MessageRowHolders &holders, ImRepository &repository)
{
    auto hooks = std::make_shared<MessageActionHooks>();
    QPointer<AreaBloc> bloc(&area);
    QPointer<MainBlocsProvider> tree = holders.tree;
    QPointer<SenderBloc> composer = holders.sender;
    hooks->privileges = [bloc] {
        MessagePrivileges privileges;
        if (bloc) {
            privileges.canEditTopMessage = bloc->state().canEditTopMessage();
            privileges.canRecallMessage = bloc->state().canRecallTopMessage();
        }
        return privileges;
    };
    // Pins: the shown state and the requests go through the tree's pinned-message holder, so
    // the menu, the bar and the list agree.
    hooks->isPinned = [tree](const QString &messageId) {
        const TopMessageBloc *pins = TopMessageHolder::of(tree);
        return pins != nullptr && pins->state().containsMessageById(messageId);
    };
    hooks->togglePin = [tree, &repository](const Message &message, bool isTop) {
        if (TopMessageBloc *pins = TopMessageHolder::of(tree)) {
            pins->add(TopMessageToggleMessage{message.id(), isTop});
        } else {
            auto toggling = repository.toggleTopMessage(isTop, message.id());
            Q_UNUSED(toggling);
        }
    };
    hooks->reply = [tree, composer](const Message &message) {
        if (composer) {
            composer->add(SenderReplyMessageUpdated{message});
        }
        if (tree) {
            tree->appFocusCubit().requestSendBarTextFieldFocus();
        }
    };
    hooks->replyAreaId = [composer, areaId = area.areaId()] {
        return composer ? composer->state().areaId : areaId;
    };
    hooks->isSelf = [composer](const QString &uid) {
        return composer && composer->session().identity().isCurrentUid(uid);
    };
    hooks->report = [composer](QWidget *context, const Message &message) {
        if (composer) {
            openReportDialog(context, message, composer->session().identity());
        }
    };
    hooks->mentionReply = [tree](const QString &uid) {
        if (auto *mention = tree ? tree->holderAs<MentionHolder>(MainHolderRow::mention) : nullptr) {
            mention->addMentionReply(uid);
        }
    };
    hooks->react = [tree](const Message &message, const Emoji &emoji) {
        if (auto *reaction = tree ? tree->holderAs<ReactionHolder>(MainHolderRow::reaction) : nullptr) {
            reaction->cubit().setReaction(emoji.character, true, message.id());
        }
    };
    hooks->enterInvitation = [tree](const QString &code) {
        auto *invitations = tree ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr;
        if (invitations) {
            invitations->bloc().add(ChannelInvitationEnterWithCode{code});
        }
    };
    return hooks;
}

} // namespace zeph
