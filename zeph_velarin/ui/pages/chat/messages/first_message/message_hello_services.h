#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/messages/message_decoration/message_row_holders.h"

#include <QPointer>

#include <functional>

namespace zeph {

class ChannelInvitationBloc;
class ChattingBloc;
class NavBloc;
class SenderBloc;

/// What the welcome block reads and drives. `of` takes them from what the page handed the
/// timeline's rows; any of them may be missing, and then what needs it stays inert.
struct MessageHelloServices {
    QPointer<bloc::StateHolder<AreaState>> area;
    QPointer<ChattingBloc> timeline;
    QPointer<NavBloc> nav;
    /// The send state's chat-bot time (milliseconds since the epoch), and the switch of the
    /// composer to chat-bot mode (false when there is no composer to switch).
    std::function<qint64()> chatBotAvailableAt;
    std::function<bool()> enterChatBotMode;
    /// The application's invitation holder, looked up on first use.
    std::function<ChannelInvitationBloc *()> invitations;
    /// Opens the area's invite-others dialog over the window of `context` (the tree's presenter).
    std::function<void(QWidget *context, const AreaDetail &area, const QString &areaId)> showInvitation;
    /// Milliseconds since the epoch.
    std::function<qint64()> nowMs;

    /// The block of `marker` on a page with these holders and this timeline: the page's area
    /// when it is the marker's, the tree's navigation and channel invitations, the composer's
    /// chat-bot state (each read when used, so a closed composer is left alone).
    [[nodiscard]] static MessageHelloServices of(const MessageRowHolders &holders, ChattingBloc *timeline,
                                                 const Message &marker);
};

} // namespace zeph
