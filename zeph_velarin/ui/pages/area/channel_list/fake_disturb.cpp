#include "ui/pages/area/channel_list/fake_disturb.h"

#include "ui/pages/area/channel_list/fake_source_key.h"

namespace zeph {

using namespace fake_source_key;

bool FakeDisturb::isChannelDisturb(const QString &areaId, const QString &channelId) const
{
    return !m_muted.contains(key(areaId, channelId));
}

void FakeDisturb::setChannelMuted(const QString &areaId, const QString &channelId, bool muted)
{
    muted ? (void)m_muted.insert(key(areaId, channelId)) : (void)m_muted.remove(key(areaId, channelId));
    Q_EMIT changed();
}

} // namespace zeph
