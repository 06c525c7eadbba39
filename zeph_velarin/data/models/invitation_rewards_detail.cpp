#include "data/models/invitation_rewards_detail.h"

#include "data/models/json_fields.h"

namespace zeph {

ReceiveRecords ReceiveRecords::fromJson(const json_qt::Json &map)
{
    return ReceiveRecords{json_fields::text(map, "prizeType"), json_fields::text(map, "name"),
                          json_fields::integer(map, "countLimit"), json_fields::boolean(map, "hasReceive"),
                          json_fields::boolean(map, "canReceive")};
}

InvitationRewardsDetail InvitationRewardsDetail::fromJson(const json_qt::Json &map)
{
    InvitationRewardsDetail detail;
    detail.inviteCode = json_fields::text(map, "inviteCode");
    detail.inviterUid = json_fields::text(map, "inviterUid");
    detail.canSubmitInviter = json_fields::boolean(map, "canSubmitInviter");
    detail.inviteUserStr = json_fields::text(map, "inviteUserStr");
    detail.prizesStr = json_fields::text(map, "prizesStr");
    if (!json_fields::absent(map, "receiveRecords")) {
        QList<ReceiveRecords> records;
        for (const auto &element : json_qt::arrayOr(map, "receiveRecords"))
            records.append(ReceiveRecords::fromJson(element));
        detail.receiveRecords = records;
    }
    if (const auto count = json_fields::integer(map, "inviteUserCount")) {
        detail.inviteUserCount = *count;
        const auto *uids = json_fields::member(map, "inviteUids");
        if (uids && uids->is_array()) {
            for (const auto &uid : *uids)
                detail.inviteUids.append(uid.is_string() ? QString::fromStdString(uid.get<std::string>())
                                                         : json_qt::dump(uid));
            if (!detail.inviteUids.isEmpty() && detail.inviteUids.size() < *count && *count > 10)
                detail.inviteUids.append(detail.inviteUids.last());
        }
    }
    return detail;
}

} // namespace zeph
