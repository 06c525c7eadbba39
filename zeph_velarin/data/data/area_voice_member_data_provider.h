#pragma once

#include "data/data/voice_member_refresher.h"
#include "data/models/voice_channel_member.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// Process-wide voice channel member lists: refresh requests go into a bounded, coalescing
/// refresh loop (see `VoiceMemberRefresher`) whose timers run only while refreshes wait or are
/// out; refreshed lists are cached and announced on `voiceMembersStream`.
class AreaVoiceMemberDataProvider final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] static AreaVoiceMemberDataProvider &instance();

    /// Queues a refresh of the channel's list; requests for one channel collapse into one.
    void updateChannelMemberWaitForEventCycle(const QString &areaId, const QString &channelId);
    /// The cached list of that channel; never fetches.
    [[nodiscard]] std::optional<VoiceChannelMembers> getVoiceChannelMemberSync(const QString &areaId,
                                                                               const QString &channelId) const;
    /// Drops queued refreshes of other areas; the empty id keeps the whole queue.
    void changeAreaId(const QString &areaId);

    /// Ids of the members of the list first cached for that channel id; empty when none.
    [[nodiscard]] QStringList inChannelUserIdList(const QString &channelId) const;
    [[nodiscard]] bool channelContainsUser(const QString &channelId, const QString &uid) const
    {
        return inChannelUserIdList(channelId).contains(uid);
    }
    [[nodiscard]] QList<VoiceChannelMember> inChannelMemberIdList(const QString &channelId) const;

    /// Stores a list without fetching or announcing it.
    void setChannelMembers(const VoiceChannelMembers &members);

    /// One server fetch of a channel's list with the signed-in identity; none when nobody is
    /// signed in, an id is empty, the call fails or the data is not a list.
    [[nodiscard]] static QCoro::Task<std::optional<VoiceChannelMembers>> fetchChannelMembers(QString areaId,
                                                                                          QString channelId);

    [[nodiscard]] VoiceMemberRefresher &refresher() { return *m_refresher; }
    /// Test-only: forget cached lists and queued refreshes.
    void resetForTest();

Q_SIGNALS:
    /// Every refreshed list, delivered after the current step of the event loop.
    void voiceMembersStream(const zeph::VoiceChannelMembers &members);

private:
    AreaVoiceMemberDataProvider();
    VoiceMemberRefresher *m_refresher = nullptr;
};

} // namespace zeph
