#pragma once

#include "data/data/area/invitation_channel_provider.h"
#include "data/models/area_detail.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace zeph {

/// The invitation the application deals with now, the counters its listeners react to, the last
/// token obtained and who received an invitation carrying it.
struct ChannelInvitationStates {
    static inline const QString kNormal = QStringLiteral("INVITE_NORMAL");
    static inline const QString kExpire = QStringLiteral("INVITE_EXPIRE");

    int dealInvitationContentTimes = 0;
    int pressEnterChannelTimes = 0;
    QString status;
    QString areaId;
    QString areaName;
    QString channelId;
    QString channelName;
    QString channelType;
    QString inviterUid;
    QString areaAvatar;
    QStringList areaInviteIds;
    QString token;

    struct Changes {
        std::optional<int> dealInvitationContentTimes;
        std::optional<int> pressEnterChannelTimes;
        std::optional<QString> status;
        std::optional<QString> areaId;
        std::optional<QString> areaName;
        std::optional<QString> channelId;
        std::optional<QString> channelName;
        std::optional<QString> channelType;
        std::optional<QString> inviterUid;
        std::optional<QString> areaAvatar;
        std::optional<QStringList> areaInviteIds;
        std::optional<QString> token;
    };
    [[nodiscard]] ChannelInvitationStates copyWith(const Changes &changes) const;
    /// The state's copy of the invitation details.
    [[nodiscard]] ChannelInvitationDetailModel channelInvitationDetailModel() const;

    friend bool operator==(const ChannelInvitationStates &, const ChannelInvitationStates &) = default;
};

struct ChannelInvitationTokenGet {
    QString areaId;
    QString channelId;
};
struct ChannelInvitationSend {
    QString uid;
    AreaDetail area;
};
struct ChannelUpdateSendedUids {
    QStringList uids;
};
struct ChannelInvitationReceived {
    QString code;
};
struct ChannelInvitationEnterWithCode {
    QString code;
};
struct ChannelToEnterChannel {
    QString areaId;
    QString channelId;
    std::optional<QString> channelType;
};
using ChannelInvitationEvent = std::variant<ChannelInvitationTokenGet, ChannelInvitationSend, ChannelUpdateSendedUids,
                                            ChannelInvitationReceived, ChannelInvitationEnterWithCode, ChannelToEnterChannel>;

} // namespace zeph
