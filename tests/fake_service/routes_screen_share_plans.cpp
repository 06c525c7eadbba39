#include "fake_service/routes_screen_share_plans.h"

#include "fake_service/api_routes.h"

#include <QDateTime>

namespace fake_service {
namespace {

constexpr int kTrialDays = 7;

Json screenSharePlansParam(const char *type, const char *name, const char *value, bool active, bool isDefault, const char *tag = "")
{
    return Json{{"paramType", type}, {"paramName", name}, {"paramValue", value}, {"tag", tag}, {"active", active}, {"isDefault", isDefault}};
}

Json paramLists()
{
    const Json free = Json::array({screenSharePlansParam("DIMENSIONS", "480p", "480", true, false), screenSharePlansParam("DIMENSIONS", "720p", "720", true, true),
                                   screenSharePlansParam("DIMENSIONS", "1080p", "1080", false, false, "PRO"), screenSharePlansParam("FRAMERATE", "15", "15", true, false),
                                   screenSharePlansParam("FRAMERATE", "30", "30", true, true), screenSharePlansParam("FRAMERATE", "60", "60", false, false, "PRO")});
    const Json pro = Json::array({screenSharePlansParam("DIMENSIONS", "480p", "480", true, false), screenSharePlansParam("DIMENSIONS", "720p", "720", true, false),
                                  screenSharePlansParam("DIMENSIONS", "1080p", "1080", true, true), screenSharePlansParam("FRAMERATE", "15", "15", true, false),
                                  screenSharePlansParam("FRAMERATE", "30", "30", true, true), screenSharePlansParam("FRAMERATE", "60", "60", true, false)});
    return Json::array({Json{{"type", "FREE"}, {"params", free}}, Json{{"type", "PRO"}, {"params", pro}}});
}

} // namespace

// The caller's plan record, made on first use: unclaimed trial of seven days, no Pro.
Json &screenSharePlanOf(FakeService &service, const std::string &uid)
{
    Json &plans = service.data()["screenSharePlans"];
    if (!plans.contains(uid)) {
        plans[uid] = Json{{"received", false}, {"days", kTrialDays}, {"proEnd", "0"}};
    }
    return plans[uid];
}

namespace {
Json &planOf(FakeService &service, const std::string &uid) { return screenSharePlanOf(service, uid); }
} // namespace

void installScreenSharePlanRoutes(FakeService &service)
{
    FakeService *s = &service;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/screenSharing/v1/params"), [s](const RecordedRequest &) {
        if (s->data().value("screenShareParamsFail", false)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("加载失败")));
        }
        return Reply::json(envelope(paramLists()));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/screenSharing/v1/vipStatus"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        if (uid.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("未登录")));
        }
        const std::string end = planOf(*s, uid).value("proEnd", "0");
        const bool pro = QString::fromStdString(end).toLongLong() > QDateTime::currentSecsSinceEpoch();
        return Reply::json(envelope(Json{{"type", pro ? "PRO" : "FREE"}, {"vipEndTime", end}, {"isVip", pro}}));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/screenSharing/v2/betaVipHasReceived"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        if (uid.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("未登录")));
        }
        const Json &plan = planOf(*s, uid);
        return Reply::json(envelope(Json{{"hasReceived", plan.value("received", false)}, {"betaVipDays", plan.value("days", kTrialDays)}}));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/screenSharing/v2/betaVipReceive"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        if (uid.empty()) {
            return Reply::json(envelope(false, false, QStringLiteral("未登录")));
        }
        Json &plan = planOf(*s, uid);
        if (plan.value("received", false)) {
            return Reply::json(envelope(false, false, QStringLiteral("已领取")));
        }
        plan["received"] = true;
        const qint64 end = QDateTime::currentSecsSinceEpoch() + qint64(plan.value("days", kTrialDays)) * 86400;
        plan["proEnd"] = std::to_string(end);
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/screenShare/plan"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (body.contains("paramsFail")) {
            s->data()["screenShareParamsFail"] = body.value("paramsFail", false);
        }
        const std::string uid = body.value("uid", "");
        if (uid.empty()) {
            return body.contains("paramsFail") ? Reply::json(Json{{"status", true}})
                                               : Reply::json(Json{{"status", false}, {"message", "uid needed"}}, 400);
        }
        Json &plan = planOf(*s, uid);
        if (body.contains("received")) {
            plan["received"] = body.value("received", false);
        }
        if (body.contains("days")) {
            plan["days"] = body.value("days", kTrialDays);
        }
        if (body.contains("proEnd")) {
            const Json &end = body["proEnd"];
            plan["proEnd"] = end.is_string() ? end.get<std::string>() : std::to_string(end.get<qint64>());
        }
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
