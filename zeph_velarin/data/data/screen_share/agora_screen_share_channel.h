#pragma once

#include "data/data/screen_share/screen_share_engine_access.h"
#include "data/data/screen_share/screen_share_records.h"

#include <qcoro/qcorotask.h>

namespace zeph {

/// Joining and leaving the share channel.
class AgoraScreenShareChannel : public virtual ScreenShareEngineAccess {
public:
    using ScreenShareEngineAccess::ScreenShareEngineAccess;

    /// Joins `channelId` as `pid` with the token's `signPid`, then mutes every remote stream
    /// until a sharer is asked for. Raises the engine's failure of the join.
    QCoro::Task<> joinShareScreenRoom(QString channelId, qint64 pid, SignedResult token);
    /// Raises the engine's failure of the leave.
    QCoro::Task<> leaveRoom();
};

} // namespace zeph
