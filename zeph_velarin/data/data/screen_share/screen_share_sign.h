#pragma once

#include "data/data/screen_share/screen_share_records.h"
#include "data/data/voice/screen_share_data_provider.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// The dimension text the token request names for a share size ("480x720" for 480p: height
/// first, as the server expects, while its capture is 720 wide).
[[nodiscard]] QString dimensionName(ScreenSourceType type);

/// The server side of joining the share channel: the user's share identity and the channel's
/// token. Failures are logged on the service's logger and give the neutral values.
class ScreenShareSign {
public:
    /// The signed-in user's pid (their engine uid in the share channel); -1 on failure.
    static QCoro::Task<qint64> getSelfPid(QString uid, QString signature);
    /// Another user's pid, from their profile; -1 on failure (logged on the service's logger).
    static QCoro::Task<qint64> getUserPid(QString target, QString uid, QString signature);
    /// The token of a sharer ("SEND") or watcher ("RECEIVE"); the empty result when the answer
    /// lacks either text.
    static QCoro::Task<SignedResult> getScreenShareToken(QString channelId, std::optional<int> frameRate,
                                                         bool isBroadcaster, std::optional<ScreenSourceType> type,
                                                         QString uid, QString signature, qint64 pid);
};

} // namespace zeph
