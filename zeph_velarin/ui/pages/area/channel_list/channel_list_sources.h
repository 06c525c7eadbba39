#pragma once

#include "data/data/session_context.h"
#include "ui/widgets/user/user_source.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace zeph {

class AuthDataProvider;
class UserDataStreamBuilder;

/// The voice channel the signed-in user is in ("" when none).
class CurrentVoiceChannelSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QString currentVoiceChannelId() const = 0;
Q_SIGNALS:
    void changed();
};

/// The own microphone and who talks or is muted in the voice channel the detail follows.
class VoiceDetailSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool microphoneEnabled() const = 0;
    [[nodiscard]] virtual bool isTalk(const QString &uid, const QString &channelId) const = 0;
    [[nodiscard]] virtual bool isMuted(const QString &uid, const QString &channelId) const = 0;
Q_SIGNALS:
    void microphoneChanged();
    void talkChanged();
    void mutedChanged();
};

/// Whether a channel's notifications reach the user (the area's are on and the channel is not muted).
class DisturbSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool isChannelDisturb(const QString &areaId, const QString &channelId) const = 0;
Q_SIGNALS:
    void changed();
};

/// The signed-in user's own record (null until known).
class SelfUserSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual UserPtr self() const = 0;
Q_SIGNALS:
    void changed();
};

/// The list's neighbours. Null members are replaced by the stand-ins of `withDefaults`.
struct ChannelListSources {
    CurrentVoiceChannelSource *voice = nullptr;
    VoiceDetailSource *detail = nullptr;
    DisturbSource *disturb = nullptr;
    SelfUserSource *self = nullptr;

    /// Fills the null members with stand-ins owned by `owner`: the voice channel of the session's
    /// channel provider, a microphone that is on with nobody talking or muted, notifications on
    /// everywhere, and the session's signed-in user from the user cache.
    [[nodiscard]] ChannelListSources withDefaults(const SessionContext &session, QObject *owner) const;
};

/// The signed-in user from the user cache: follows the uid signed in when the record is asked
/// for, and announces every newer record of it.
class CachedSelfUser final : public SelfUserSource {
    Q_OBJECT
public:
    /// `identity`: whose record it follows; `users` null: the views' source (`UserSource::current`).
    explicit CachedSelfUser(AuthDataProvider &identity, UserSource *users = nullptr, QObject *parent = nullptr);
    [[nodiscard]] UserPtr self() const override;

private:
    AuthDataProvider &m_identity;
    UserSource *m_users;
    mutable QPointer<UserDataStreamBuilder> m_binder;
    mutable bool m_starting = false;
};

/// The voice detail until the voice subsystem fills its place: the microphone is on and nobody
/// talks or is muted.
class NoVoiceDetail final : public VoiceDetailSource {
    Q_OBJECT
public:
    using VoiceDetailSource::VoiceDetailSource;
    [[nodiscard]] bool microphoneEnabled() const override { return true; }
    [[nodiscard]] bool isTalk(const QString &, const QString &) const override { return false; }
    [[nodiscard]] bool isMuted(const QString &, const QString &) const override { return false; }
};

/// The notification settings until their subsystem fills the place: every channel notifies.
class NoDisturbSettings final : public DisturbSource {
    Q_OBJECT
public:
    using DisturbSource::DisturbSource;
    [[nodiscard]] bool isChannelDisturb(const QString &, const QString &) const override { return true; }
};

} // namespace zeph
