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
#include "ui/pages/chat/messages/report/report.h"

#include <QPointer>
#include <QWidget>

namespace zeph {
namespace {

/// The first holder of type T in the window of `from` (holders are plain objects of the tree).
template <typename T>
T *holderInWindow(const QPointer<QWidget> &from)
{
    if (!from) {
        return nullptr;
    }
    QWidget *window = from->window();
    for (QObject *object : window->findChildren<QObject *>()) {
        if (auto *found = dynamic_cast<T *>(object)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<MessageActionHooks> areaMessageActionHooks(AreaBloc &area, QWidget *page, ImRepository &repository)
{
    auto hooks = std::make_shared<MessageActionHooks>();
    QPointer<AreaBloc> bloc(&area);
    QPointer<QWidget> where(page);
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
    hooks->isPinned = [where](const QString &messageId) {
        const TopMessageBloc *pins = where ? TopMessageHolder::of(MainBlocsProvider::maybeOf(where.data())) : nullptr;
        return pins != nullptr && pins->state().containsMessageById(messageId);
    };
    hooks->togglePin = [where, &repository](const Message &message, bool isTop) {
        if (TopMessageBloc *pins = where ? TopMessageHolder::of(MainBlocsProvider::maybeOf(where.data())) : nullptr) {
            pins->add(TopMessageToggleMessage{message.id(), isTop});
        } else {
            auto toggling = repository.toggleTopMessage(isTop, message.id());
            Q_UNUSED(toggling);
        }
    };
    hooks->reply = [where](const Message &message) {
        if (auto *sender = holderInWindow<SenderBloc>(where)) {
            sender->add(SenderReplyMessageUpdated{message});
        }
        if (auto *focus = holderInWindow<AppFocusCubit>(where)) {
            focus->requestSendBarTextFieldFocus();
        }
    };
    hooks->replyAreaId = [where, areaId = area.areaId()] {
        if (auto *sender = holderInWindow<SenderBloc>(where)) {
            return sender->state().areaId;
        }
        return areaId;
    };
    hooks->isSelf = [where](const QString &uid) {
        const SenderBloc *sender = holderInWindow<SenderBloc>(where);
        return sender != nullptr && sender->session().identity().isCurrentUid(uid);
    };
    hooks->report = [where](QWidget *context, const Message &message) {
        if (const SenderBloc *sender = holderInWindow<SenderBloc>(where)) {
            openReportDialog(context, message, sender->session().identity());
        }
    };
    hooks->mentionReply = [where](const QString &uid) {
        MainBlocsProvider *provider = MainBlocsProvider::maybeOf(where.data());
        if (auto *mention = provider ? provider->holderAs<MentionHolder>(MainHolderRow::mention) : nullptr) {
            mention->addMentionReply(uid);
        }
    };
    hooks->react = [where](const Message &message, const Emoji &emoji) {
        MainBlocsProvider *provider = MainBlocsProvider::maybeOf(where.data());
        if (auto *reaction = provider ? provider->holderAs<ReactionHolder>(MainHolderRow::reaction) : nullptr) {
            reaction->cubit().setReaction(emoji.character, true, message.id());
        }
    };
    hooks->enterInvitation = [where](const QString &code) {
        if (auto *invitations = holderInWindow<ChannelInvitationBloc>(where)) {
            invitations->add(ChannelInvitationEnterWithCode{code});
        }
    };
    return hooks;
}

} // namespace zeph
