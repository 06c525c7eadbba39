#pragma once

#include <QString>

namespace zeph {

/// What the area state-holder cache needs of a cached area holder.
class CachedAreaBloc {
public:
    virtual ~CachedAreaBloc() = default;
    [[nodiscard]] virtual QString areaId() const = 0;
    /// Cancels the holder's stream subscriptions (harmless twice).
    virtual void unregisterEvents() = 0;
    /// Stops the holder's refresh timers.
    virtual void closeTimers() = 0;
    /// Closes the holder; events still in flight are ignored afterwards.
    virtual void closeHolder() = 0;
    [[nodiscard]] virtual bool isHolderClosed() const { return false; }
    /// Starts the holder's first load (a holder just built).
    virtual void initHolder() {}
    /// Runs (true) or stops (false) the holder's refresh timers and member reactions.
    virtual void setTimersOpen(bool /*open*/) {}
    /// Selects the text channel again when it is in the list and a (private) text channel.
    virtual void rejoinTextChannel(const QString & /*channelId*/) {}
    /// Reloads the area info, the channel list with members and the mention counts.
    virtual void refreshOnReentry() {}
    /// Selects the text channel, waiting for the list when it has not arrived.
    virtual void joinTextChannel(const QString & /*channelId*/) {}
};

/// What the cache needs of the member-list holder of the area on screen.
class CachedAreaMembersBloc {
public:
    virtual ~CachedAreaMembersBloc() = default;
    [[nodiscard]] virtual QString areaId() const = 0;
    virtual void closeHolder() = 0;
    /// Fetches the member list again from its start (a member's level changed).
    virtual void fetchMembersAgain() {}
    /// Starts the first fetch and the polling.
    virtual void start() {}
};

} // namespace zeph
