#pragma once

#include "data/models/session.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "ui/widgets/access_members/create_channel_select_people.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

class CardDataSource;
class ImageSource;
class UserSource;

/// What the invitation dialog works with: the window's holders and the few calls it makes
/// outside them. The presenter fills it from the window's tree; tests fill their own.
struct InvitationServices {
    QPointer<ChannelInvitationBloc> invitations;
    QPointer<SessionsBloc> sessions;
    QPointer<RelationshipsBloc> relationships;
    /// The direct chats the sessions page starts from; none: the sessions holder's at the time
    /// the page is made.
    std::optional<QList<Session>> sessionList;
    /// The users among the ids whose name contains the text, ignoring case.
    AccessUsersFilter filterUsers;
    /// The invitation link of an area (and channel), "" when none could be made.
    std::function<QCoro::Task<QString>(QString areaId, QString channelId)> generateLink;
    /// Puts the text on the clipboard; false when the clipboard refused it.
    std::function<bool(const QString &text)> copy;
    /// Null: the application's.
    UserSource *users = nullptr;
    CardDataSource *cards = nullptr;
    ImageSource *images = nullptr;
};

} // namespace zeph
