#include "ui/pages/area/channel_list/channel_list_sources.h"

#include "data/data/channel_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "ui/widgets/user/user_binders.h"

namespace zeph {

namespace {

class ProviderCurrentVoiceChannel final : public CurrentVoiceChannelSource {
public:
    ProviderCurrentVoiceChannel(ChannelDataProvider &channels, QObject *parent)
        : CurrentVoiceChannelSource(parent)
        , m_channels(channels)
    {
        connect(&channels, &ChannelDataProvider::currentVoiceChannelIdChanged, this,
                &CurrentVoiceChannelSource::changed);
    }
    [[nodiscard]] QString currentVoiceChannelId() const override { return m_channels.currentVoiceChannelId(); }

private:
    ChannelDataProvider &m_channels;
};

} // namespace

ChannelListSources ChannelListSources::withDefaults(const SessionContext &session, QObject *owner) const
{
    ChannelListSources filled = *this;
    if (!filled.voice) {
        filled.voice = new ProviderCurrentVoiceChannel(session.channels(), owner);
    }
    if (!filled.detail) {
        filled.detail = new NoVoiceDetail(owner);
    }
    if (!filled.disturb) {
        filled.disturb = new NoDisturbSettings(owner);
    }
    if (!filled.self) {
        filled.self = new CachedSelfUser(session.identity(), nullptr, owner);
    }
    return filled;
}

CachedSelfUser::CachedSelfUser(AuthDataProvider &identity, UserSource *users, QObject *parent)
    : SelfUserSource(parent)
    , m_identity(identity)
    , m_users(users)
{
}

UserPtr CachedSelfUser::self() const
{
    const QString uid = m_identity.uid();
    if (uid.isEmpty()) {
        return nullptr;
    }
    if (!m_binder || m_binder->userId().id != uid) {
        if (m_binder) {
            m_binder->deleteLater(); // it may be the one whose announcement called us
        }
        auto *self = const_cast<CachedSelfUser *>(this);
        m_starting = true;
        m_binder = new UserDataStreamBuilder(
            UserId::fromUid(uid),
            [self, uid](const UserPtr &) {
                // Not while the follower is being made: a listener would call back in here before
                // it is stored (the caller takes that first record from the return value).
                if (!self->m_starting && self->m_binder && self->m_binder->userId().id == uid) {
                    Q_EMIT self->changed();
                }
            },
            self, m_users);
        m_starting = false;
    }
    return m_binder->user();
}

} // namespace zeph
