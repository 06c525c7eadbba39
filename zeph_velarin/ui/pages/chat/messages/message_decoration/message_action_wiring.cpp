#include "ui/pages/chat/messages/message_decoration/message_action_wiring.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"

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

std::shared_ptr<MessageActionHooks> areaMessageActionHooks(AreaBloc &area, QWidget *page)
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
    hooks->enterInvitation = [where](const QString &code) {
        if (auto *invitations = holderInWindow<ChannelInvitationBloc>(where)) {
            invitations->add(ChannelInvitationEnterWithCode{code});
        }
    };
    return hooks;
}

} // namespace zeph
