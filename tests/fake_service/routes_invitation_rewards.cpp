#include "fake_service/api_routes.h"

namespace fake_service {

namespace {

// Each user's activity, made on first read: an own code, no inviter, the four tiers at 1, 5, 10
// and 20 friends, none invited. User 10001 starts with 15 invited friends of whom the service
// names 10, the first three tiers reached and the first claimed.
Json &activityOf(FakeService &service, const std::string &uid)
{
    Json &all = service.data()["inviteActivity"];
    if (!all.is_object()) {
        all = Json::object();
    }
    if (!all.contains(uid)) {
        const bool seeded = uid == "10001";
        Json tiers = Json::array();
        const int limits[] = {1, 5, 10, 20};
        const char *names[] = {"7天Pro会员", "Velarin\\n徽章", "30天Pro会员", "90天Pro会员\\n+专属徽章"};
        for (int i = 0; i < 4; ++i) {
            tiers.push_back(Json{{"prizeType", "PRIZE_" + std::to_string(i + 1)}, {"name", names[i]},
                                 {"countLimit", limits[i]}, {"hasReceive", seeded && i == 0},
                                 {"canReceive", seeded && i < 3}});
        }
        Json ids = Json::array();
        if (seeded) {
            for (int n = 2; n <= 11; ++n) {
                ids.push_back("100" + std::string(n < 10 ? "0" : "") + std::to_string(n));
            }
        }
        all[uid] = Json{{"inviteCode", "WD" + uid.substr(uid.size() > 4 ? uid.size() - 4 : 0)},
                        {"inviterUid", ""},
                        {"canSubmitInviter", true},
                        {"inviteUserStr", "好友通过你的邀请码注册后计入"},
                        {"prizesStr", "奖励将在领取后发放到账户"},
                        {"receiveRecords", tiers},
                        {"inviteUserCount", seeded ? 15 : 0},
                        {"inviteUids", ids}};
    }
    return all[uid];
}

} // namespace

void installInvitationRewardsRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/inviteActivity/v2/userInviteActivityDetail"),
              [s](const RecordedRequest &r) {
                  const QString uid = requestUid(*s, r);
                  if (uid.isEmpty()) {
                      return Reply::json(envelope(nullptr, false, QStringLiteral("请先登录")));
                  }
                  return Reply::json(envelope(activityOf(*s, uid.toStdString())));
              });
    // Only the code of user 10002 ("WD0002") names an inviter; any other is refused with a message.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/inviteActivity/v1/submitInviter"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string code = body.is_object() && body.contains("inviteCode") && body["inviteCode"].is_string()
            ? body["inviteCode"].get<std::string>()
            : std::string();
        const QString uid = requestUid(*s, r);
        if (uid.isEmpty()) {
            return Reply::json(envelope(false, false, QStringLiteral("请先登录")));
        }
        Json &activity = activityOf(*s, uid.toStdString());
        if (code != "WD0002" || uid == QStringLiteral("10002")) {
            return Reply::json(envelope(false, false, QStringLiteral("邀请码无效")));
        }
        if (!activity.value("canSubmitInviter", true) || !activity.value("inviterUid", std::string()).empty()) {
            return Reply::json(envelope(false, false, QStringLiteral("已填写过邀请码")));
        }
        activity["inviterUid"] = "10002";
        return Reply::json(envelope(true, true, QStringLiteral("填写成功")));
    });
    // A reached tier not yet claimed is marked claimed; anything else is refused with a message.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/inviteActivity/v2/prizeReceive"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const QString uid = requestUid(*s, r);
        if (uid.isEmpty() || !body.is_object() || !body.contains("prizeType") || !body["prizeType"].is_string()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        for (auto &tier : activityOf(*s, uid.toStdString())["receiveRecords"]) {
            if (tier["prizeType"] == body["prizeType"]) {
                if (!tier.value("canReceive", false) || tier.value("hasReceive", false)) {
                    return Reply::json(envelope(false, false, QStringLiteral("暂不可领取")));
                }
                tier["hasReceive"] = true;
                return Reply::json(envelope(true, true, QStringLiteral("领取成功")));
            }
        }
        return Reply::json(envelope(false, false, QStringLiteral("奖励不存在")));
    });
}

} // namespace fake_service
