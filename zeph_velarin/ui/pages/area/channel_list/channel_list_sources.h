#pragma once

#include "data/data/session_context.h"

#include <QObject>

namespace zeph {

class CurrentVoiceChannelSource;
class DisturbSource;
class SelfUserSource;
class UserSource;
class VoiceDetailSource;

/// The list's neighbours. Null members are replaced by the stand-ins of `withDefaults`.
struct ChannelListSources {
    CurrentVoiceChannelSource *voice = nullptr;
    VoiceDetailSource *detail = nullptr;
    DisturbSource *disturb = nullptr;
    SelfUserSource *self = nullptr;

    /// Fills the null members with stand-ins owned by `owner`: the voice channel of the session's
    /// channel provider, a microphone that is on with nobody talking or muted, notifications on
    /// everywhere, and the session's signed-in user from the user cache.
    /// `users`: where the stand-in for the signed-in user follows them.
    [[nodiscard]] ChannelListSources withDefaults(const SessionContext &session, UserSource &users, QObject *owner) const;
};

} // namespace zeph
