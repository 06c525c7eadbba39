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
};

/// What the cache needs of the member-list holder of the area on screen.
class CachedAreaMembersBloc {
public:
    virtual ~CachedAreaMembersBloc() = default;
    [[nodiscard]] virtual QString areaId() const = 0;
    virtual void closeHolder() = 0;
    /// Fetches the member list again from its start (a member's level changed).
    virtual void fetchMembersAgain() {}
};

} // namespace zeph
