#include "ui/pages/area/channel_list/channel_list_sources.h"

#include "data/data/channel_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "ui/widgets/user/user_binders.h"

namespace zeph {

namespace {

class ProviderCurrentVoiceChannel final : public CurrentVoiceChannelSource {
public:
    ProviderCurrentVoiceChannel()
    {
        connect(&ChannelDataProvider::instance(), &ChannelDataProvider::currentVoiceChannelIdChanged, this,
                &CurrentVoiceChannelSource::changed);
    }
    [[nodiscard]] QString currentVoiceChannelId() const override
    {
        return ChannelDataProvider::instance().currentVoiceChannelId();
    }
};

} // namespace

ChannelListSources ChannelListSources::withDefaults() const
{
    static auto *voice = new ProviderCurrentVoiceChannel;
    static auto *detail = new NoVoiceDetail;
    static auto *disturb = new NoDisturbSettings;
    static auto *self = new CachedSelfUser;
    return ChannelListSources{this->voice ? this->voice : voice, this->detail ? this->detail : detail,
                              this->disturb ? this->disturb : disturb, this->self ? this->self : self};
}

CachedSelfUser::CachedSelfUser(UserSource *users, QObject *parent)
    : SelfUserSource(parent)
    , m_users(users)
{
}

UserPtr CachedSelfUser::self() const
{
    const QString uid = AuthDataProvider::instance().uid();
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
