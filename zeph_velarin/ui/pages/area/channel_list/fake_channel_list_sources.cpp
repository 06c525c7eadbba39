#include "ui/pages/area/channel_list/fake_channel_list_sources.h"

namespace zeph {

namespace {

QString key(const QString &a, const QString &b)
{
    return a + QLatin1Char('\n') + b;
}

} // namespace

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
