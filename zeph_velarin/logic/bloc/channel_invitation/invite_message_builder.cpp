#include "logic/bloc/channel_invitation/invite_message_builder.h"

namespace zeph {

InviteMessage buildInviteMessage(const InviteMessageParts &parts)
{
    InviteMessage message;
    message.link = QString::fromLatin1(kLocalInviteLink);
    message.invitationToken = parts.token;
    message.areaDetail = parts.area;
    message.senderUid = parts.senderUid;
    message.receiverId = parts.receiverUid;
    message.channelId = parts.sessionId;
    message.fromSelf = true;
    message.state = MessageStatus::unknown;
    message.id.clear();
    message.timestamp = parts.nowMs * 1000; // records keep microseconds
    message.refresh = 0;
    return message;
}

} // namespace zeph
