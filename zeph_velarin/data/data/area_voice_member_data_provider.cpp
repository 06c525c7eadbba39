#include "data/data/area_voice_member_data_provider.h"

namespace zeph {

AreaVoiceMemberDataProvider &AreaVoiceMemberDataProvider::instance()
{
    static AreaVoiceMemberDataProvider provider;
    return provider;
}

void AreaVoiceMemberDataProvider::setChannelMembers(const VoiceChannelMembers &members)
{
    m_byChannel.insert(members.channelId, members);
}

QStringList AreaVoiceMemberDataProvider::inChannelUserIdList(const QString &channelId) const
{
    QStringList ids;
    for (const auto &member : inChannelMemberIdList(channelId))
        ids.append(member.id);
    return ids;
}

QList<VoiceChannelMember> AreaVoiceMemberDataProvider::inChannelMemberIdList(const QString &channelId) const
{
    const auto it = m_byChannel.find(channelId);
    return it == m_byChannel.end() ? QList<VoiceChannelMember>() : it->members;
}

std::optional<VoiceChannelMembers> AreaVoiceMemberDataProvider::getVoiceChannelMemberSync(const QString &areaId,
                                                                                          const QString &channelId) const
{
    const auto it = m_byChannel.find(channelId);
    if (it == m_byChannel.end() || it->areaId != areaId)
        return std::nullopt;
    return *it;
}

void AreaVoiceMemberDataProvider::resetForTest() { m_byChannel.clear(); }

} // namespace zeph
