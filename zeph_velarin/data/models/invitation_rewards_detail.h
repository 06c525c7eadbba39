#pragma once

#include "json_qt/json_qt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// One prize tier of the invitation rewards.
struct ReceiveRecords {
    std::optional<QString> prizeType;
    std::optional<QString> name;
    std::optional<qint64> countLimit;
    std::optional<bool> hasReceive;
    std::optional<bool> canReceive;

    [[nodiscard]] static ReceiveRecords fromJson(const json_qt::Json &map);
    friend bool operator==(const ReceiveRecords &, const ReceiveRecords &) = default;
};

struct InvitationRewardsDetail {
    std::optional<QString> inviteCode;
    std::optional<QString> inviterUid;
    std::optional<bool> canSubmitInviter;
    std::optional<QList<ReceiveRecords>> receiveRecords;
    QStringList inviteUids;
    qint64 inviteUserCount = 0;
    std::optional<QString> inviteUserStr;
    std::optional<QString> prizesStr;

    /// Above ten invitees with a shorter uid list, the last uid is repeated once (the list
    /// then reads as "and more").
    [[nodiscard]] static InvitationRewardsDetail fromJson(const json_qt::Json &map);
    friend bool operator==(const InvitationRewardsDetail &, const InvitationRewardsDetail &) = default;
};

} // namespace zeph
