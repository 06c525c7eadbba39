#pragma once

#include "data/models/session.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "ui/widgets/access_members/create_channel_select_people.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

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
    /// Unless set, the current ones.
    UserSource *users = &UserSource::current();
    CardDataSource *cards = &CardDataSource::current();
    ImageSource *images = &ImageSource::current();
    [[nodiscard]] ViewSources views() const { return ViewSources{*users, *images, *cards, nullptr}; }
};

} // namespace zeph
