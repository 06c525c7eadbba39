#include "ui/pages/area/channel_list/channel_list_sources.h"

#include "data/data/channel_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "ui/widgets/user/user_binders.h"

namespace zeph {

namespace {

QString key(const QString &a, const QString &b)
{
    return a + QLatin1Char('\n') + b;
}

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
    static auto *detail = new FakeVoiceDetail;
    static auto *disturb = new FakeDisturb;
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

void FakeCurrentVoiceChannel::set(const QString &id)
{
    if (m_id != id) {
        m_id = id;
        Q_EMIT changed();
    }
}

bool FakeVoiceDetail::isTalk(const QString &uid, const QString &channelId) const
{
    return m_talking.contains(key(uid, channelId));
}

bool FakeVoiceDetail::isMuted(const QString &uid, const QString &channelId) const
{
    return m_muted.contains(key(uid, channelId));
}

void FakeVoiceDetail::setMicrophone(bool on)
{
    if (m_microphone != on) {
        m_microphone = on;
        Q_EMIT microphoneChanged();
    }
}

void FakeVoiceDetail::setTalking(const QString &uid, const QString &channelId, bool talking)
{
    talking ? (void)m_talking.insert(key(uid, channelId)) : (void)m_talking.remove(key(uid, channelId));
    Q_EMIT talkChanged();
}

void FakeVoiceDetail::setMuted(const QString &uid, const QString &channelId, bool muted)
{
    muted ? (void)m_muted.insert(key(uid, channelId)) : (void)m_muted.remove(key(uid, channelId));
    Q_EMIT mutedChanged();
}

bool FakeDisturb::isChannelDisturb(const QString &areaId, const QString &channelId) const
{
    return !m_muted.contains(key(areaId, channelId));
}

void FakeDisturb::setChannelMuted(const QString &areaId, const QString &channelId, bool muted)
{
    muted ? (void)m_muted.insert(key(areaId, channelId)) : (void)m_muted.remove(key(areaId, channelId));
    Q_EMIT changed();
}

void FakeSelfUser::set(UserPtr user)
{
    m_user = std::move(user);
    Q_EMIT changed();
}

} // namespace zeph
