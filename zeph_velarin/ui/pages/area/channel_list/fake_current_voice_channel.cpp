#include "ui/pages/area/channel_list/fake_current_voice_channel.h"

namespace zeph {

void FakeCurrentVoiceChannel::set(const QString &id)
{
    if (m_id != id) {
        m_id = id;
        Q_EMIT changed();
    }
}

} // namespace zeph
