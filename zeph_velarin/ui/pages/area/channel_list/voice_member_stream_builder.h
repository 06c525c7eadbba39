#pragma once

#include "data/models/channel.h"
#include "data/models/voice_channel_member.h"

#include <QObject>

#include <functional>
#include <optional>

namespace zeph {

class AreaVoiceMemberDataProvider;

/// The live members of one voice channel: the cached list at once, then every refreshed list
/// of the same area and channel from `provider`. Asks for a refresh when nothing is cached.
class VoiceMemberStreamBuilder final : public QObject {
    Q_OBJECT
public:
    using Builder = std::function<void(const std::optional<VoiceChannelMembers> &members)>;
    VoiceMemberStreamBuilder(AreaVoiceMemberDataProvider &provider, QString areaId, QString channelId, Builder builder,
                             QObject *parent = nullptr);
    /// Follows other ids; keeps the last list until the new channel's arrives.
    void setIds(const QString &areaId, const QString &channelId);
    [[nodiscard]] const std::optional<VoiceChannelMembers> &members() const { return m_members; }

private:
    void readSync(bool refreshWhenMissing);
    void onUpdate(const VoiceChannelMembers &members);
    AreaVoiceMemberDataProvider &m_provider;
    QString m_areaId;
    QString m_channelId;
    Builder m_builder;
    std::optional<VoiceChannelMembers> m_members;
};

} // namespace zeph
