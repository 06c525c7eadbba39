#pragma once

#include "bloc/state_holder.h"
#include "data/models/message.h"
#include "logic/bloc/area/area_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ChannelInvitationBloc;
class ChattingBloc;
class NavBloc;
class SenderBloc;

/// What the welcome block reads and drives. `resolve` finds them for a row of the timeline;
/// any of them may be missing, and then what needs it stays inert.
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
    /// Milliseconds since the epoch.
    std::function<qint64()> nowMs;

    [[nodiscard]] static MessageHelloServices resolve(const QWidget *view, const Message &marker);
    /// The send state of the chat view `view` lies in; when this function is not set, the nearest
    /// one a widget enclosing `view` owns (the area page keeps it beside its timeline).
    static std::function<SenderBloc *(const QWidget *view)> &senderLookup();
};

} // namespace zeph
