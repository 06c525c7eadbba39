#include "ui/pages/area/channel_list/voice_member_stream_builder.h"

#include "data/data/area_voice_member_data_provider.h"

namespace zeph {

VoiceMemberStreamBuilder::VoiceMemberStreamBuilder(AreaVoiceMemberDataProvider &provider, QString areaId,
                                                   QString channelId, Builder builder, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_areaId(std::move(areaId))
    , m_channelId(std::move(channelId))
    , m_builder(std::move(builder))
{
    connect(&provider, &AreaVoiceMemberDataProvider::voiceMembersStream, this,
            &VoiceMemberStreamBuilder::onUpdate);
    readSync(true);
    if (m_builder) {
        m_builder(m_members);
    }
}

void VoiceMemberStreamBuilder::setIds(const QString &areaId, const QString &channelId)
{
    if (areaId == m_areaId && channelId == m_channelId) {
        return;
    }
    m_areaId = areaId;
    m_channelId = channelId;
    const auto before = m_members;
    readSync(true);
    if (m_members != before && m_builder) {
        m_builder(m_members);
    }
}

void VoiceMemberStreamBuilder::readSync(bool refreshWhenMissing)
{
    auto cached = m_provider.getVoiceChannelMemberSync(m_areaId, m_channelId);
    if (cached) {
        m_members = std::move(cached);
    } else if (refreshWhenMissing && !m_areaId.isEmpty() && !m_channelId.isEmpty()) {
        m_provider.updateChannelMemberWaitForEventCycle(m_areaId, m_channelId);
    }
}

void VoiceMemberStreamBuilder::onUpdate(const VoiceChannelMembers &members)
{
    if (members.areaId != m_areaId || members.channelId != m_channelId) {
        return;
    }
    if (m_members == members) {
        return;
    }
    m_members = members;
    if (m_builder) {
        m_builder(m_members);
    }
}

} // namespace zeph
