#pragma once

#include "data/models/area_detail.h"
#include "data/models/message.h"

#include <QString>

namespace zeph {

/// What an invitation sent as a direct message is made of.
struct InviteMessageParts {
    QString token;
    AreaDetail area;
    QString senderUid;
    QString receiverUid;
    /// The direct-chat session with the receiver.
    QString sessionId;
    qint64 nowMs = 0;
};

/// The invitation message handed to the engine: from the signed-in user, not yet sent, with the
/// local invitation link. Every invitation sent by direct message is built here.
[[nodiscard]] InviteMessage buildInviteMessage(const InviteMessageParts &parts);

} // namespace zeph
