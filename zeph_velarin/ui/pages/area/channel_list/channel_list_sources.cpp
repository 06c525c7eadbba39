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

/// Follows the uid signed in when the record is first asked for; the list is rebuilt per session.
class ProviderSelfUser final : public SelfUserSource {
public:
    [[nodiscard]] UserPtr self() const override
    {
        const QString uid = AuthDataProvider::instance().uid();
        if (uid.isEmpty()) {
            return nullptr;
        }
        if (!m_binder || m_binder->userId().id != uid) {
            delete m_binder;
            auto *self = const_cast<ProviderSelfUser *>(this);
            m_binder = new UserDataStreamBuilder(
                UserId::fromUid(uid), [self](const UserPtr &) { Q_EMIT self->changed(); }, self);
        }
        return m_binder->user();
    }

private:
    mutable QPointer<UserDataStreamBuilder> m_binder;
};

} // namespace

ChannelListSources ChannelListSources::withDefaults() const
{
    static auto *voice = new ProviderCurrentVoiceChannel;
    static auto *detail = new FakeVoiceDetail;
    static auto *disturb = new FakeDisturb;
    static auto *self = new ProviderSelfUser;
    return ChannelListSources{this->voice ? this->voice : voice, this->detail ? this->detail : detail,
                              this->disturb ? this->disturb : disturb, this->self ? this->self : self};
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
