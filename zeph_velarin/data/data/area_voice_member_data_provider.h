#pragma once

#include "data/models/voice_channel_member.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// Process-wide cache of voice channel members per channel. Only the cache exists here; the
/// fetch cycle and member stream belong to the data-provider layer that fills it.
class AreaVoiceMemberDataProvider {
public:
    [[nodiscard]] static AreaVoiceMemberDataProvider &instance();

    void setChannelMembers(const VoiceChannelMembers &members);
    [[nodiscard]] QStringList inChannelUserIdList(const QString &channelId) const;
    [[nodiscard]] QList<VoiceChannelMember> inChannelMemberIdList(const QString &channelId) const;
    [[nodiscard]] std::optional<VoiceChannelMembers> getVoiceChannelMemberSync(const QString &areaId,
                                                                               const QString &channelId) const;
    void resetForTest();

private:
    AreaVoiceMemberDataProvider() = default;
    QHash<QString, VoiceChannelMembers> m_byChannel;
};

} // namespace zeph
