#include "ui/pages/area/channel_list/fake_voice_detail.h"

#include "ui/pages/area/channel_list/fake_source_key.h"

namespace zeph {

using namespace fake_source_key;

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

} // namespace zeph
