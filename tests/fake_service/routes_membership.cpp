#include "fake_service/routes_membership.h"

#include "fake_service/api_routes.h"
#include "fake_service/socket_behaviour.h"

#include <QDateTime>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace fake_service {
namespace {

constexpr int kMembershipPaymentRet = 5;
constexpr qint64 kDefaultQueryWindowMs = 120'000;
constexpr qint64 kDayMs = 86'400'000;

Json defaultPlans()
{
    return Json::array({
        Json{{"id", 1}, {"name", "月度公民"}, {"price", 3000}, {"content", "30 天"}, {"days", 30}},
        Json{{"id", 2}, {"name", "季度公民"}, {"price", 8000}, {"originalPrice", 9000}, {"discount", "限时 8.9 折"}, {"content", "90 天"}, {"days", 90}},
        Json{{"id", 3}, {"name", "年度公民"}, {"price", 19990}, {"content", "365 天"}, {"days", 365}},
    });
}

Json &membershipOf(FakeService &service)
{
    Json &membership = service.data()["membership"];
    if (!membership.is_object()) {
        membership = Json{{"plans", defaultPlans()}, {"orders", Json::object()}, {"nextOrder", 1}};
    }
    return membership;
}

const Json *planById(const Json &plans, qint64 id)
{
    for (const Json &entry : plans) {
        if (entry.is_object() && entry.value("id", Json()).is_number_integer() && entry["id"].get<qint64>() == id) {
            return &entry;
        }
    }
    return nullptr;
}

Json record(const std::string &transactionId, const char *status, qint64 endMs, const std::string &name, const char *orderType)
{
    return Json{{"transactionId", transactionId}, {"status", status}, {"endTime", std::to_string(endMs)},
                {"goodsName", name}, {"orderType", orderType}};
}

} // namespace

void installMembershipRoutes(FakeService &service, SocketBehaviour &socket)
{
    FakeService *s = &service;
    SocketBehaviour *channel = &socket;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/order/v1/vipList"), [s](const RecordedRequest &) {
        const Json &membership = membershipOf(*s);
        if (membership.value("listFail", false)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("加载失败")));
        }
        Json plans = membership["plans"];
        for (Json &entry : plans) {
            if (entry.is_object()) {
                entry.erase("days"); // the service's own
            }
        }
        return Reply::json(envelope(plans));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/order/v1/create"), [s](const RecordedRequest &r) {
        Json &membership = membershipOf(*s);
        const std::string uid = requestUid(*s, r).toStdString();
        const Json body = r.json();
        const Json &vipId = body.value("vipId", Json());
        const std::string paymentType = body.value("paymentType", "");
        if (uid.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("未登录")));
        }
        if (membership.value("orderFail", false)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("下单失败")));
        }
        if (!vipId.is_number_integer() || planById(membership["plans"], vipId.get<qint64>()) == nullptr
            || (paymentType != "WECHAT" && paymentType != "ALIPAY")) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("套餐不存在")));
        }
        const int number = membership.value("nextOrder", 1);
        membership["nextOrder"] = number + 1;
        const std::string transactionId = "VIP" + std::to_string(number);
        QUrl pay = s->httpUrl();
        pay.setPath(QStringLiteral("/__fake/membership/pay"));
        pay.setQuery(QStringLiteral("order=") + QString::fromStdString(transactionId));
        const qint64 end = QDateTime::currentMSecsSinceEpoch() + membership.value("queryWindowMs", kDefaultQueryWindowMs);
        membership["orders"][transactionId] = Json{{"uid", uid}, {"vipId", vipId}, {"paymentType", paymentType}, {"paid", false}};
        Json order{{"transactionId", transactionId}, {"qrCode", pay.toString().toStdString()}, {"qrCodeEndTime", end}, {"queryEndTime", end}};
        if (membership.contains("omit")) {
            order.erase(membership["omit"].get<std::string>());
        }
        // Whoever pays by hand opens this address.
        std::printf("fake_service pay %s %s %s\n", transactionId.c_str(), paymentType.c_str(), pay.toString().toUtf8().constData());
        std::fflush(stdout);
        return Reply::json(envelope(order));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/membership/pay"), [s, channel](const RecordedRequest &r) {
        Json &membership = membershipOf(*s);
        const std::string transactionId = r.query.queryItemValue(QStringLiteral("order")).toStdString();
        Json &orders = membership["orders"];
        if (!orders.contains(transactionId)) {
            return Reply::text("unknown order", 404);
        }
        Json &order = orders[transactionId];
        if (order.value("paid", false)) {
            return Reply::text("already paid", 409);
        }
        const Json *plan = planById(membership["plans"], order["vipId"].get<qint64>());
        if (plan == nullptr) {
            return Reply::text("unknown plan", 404);
        }
        order["paid"] = true;
        const std::string uid = order["uid"].get<std::string>();
        Json &user = s->data()["users"][uid];
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 from = std::max(now, user.value("personVIPEndTime", qint64(0)));
        const qint64 end = from + qint64(plan->value("days", 30)) * kDayMs;
        user["personVIPEndTime"] = end;
        user["personRole"] = "VIP";
        channel->pushTo(QString::fromStdString(uid), kMembershipPaymentRet, record(transactionId, "SUCCESS", end, plan->value("name", ""), "USER_VIP"));
        return Reply::text("paid");
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/membership"), [s, channel](const RecordedRequest &r) {
        Json &membership = membershipOf(*s);
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::json(Json{{"status", false}, {"message", "JSON object needed"}}, 400);
        }
        for (const char *key : {"listFail", "plans", "orderFail", "queryWindowMs", "omit"}) {
            if (body.contains(key)) {
                if (body[key].is_null()) {
                    membership.erase(key);
                } else {
                    membership[key] = body[key];
                }
            }
        }
        if (!membership.contains("plans")) {
            membership["plans"] = defaultPlans();
        }
        if (body.contains("push")) {
            const Json &push = body["push"];
            const QString uid = QString::fromStdString(push.value("uid", ""));
            const qint64 end = push.value("endTime", QDateTime::currentMSecsSinceEpoch() + 30 * kDayMs);
            const std::string kind = push.value("kind", "");
            if (kind == "failed") {
                channel->pushTo(uid, kMembershipPaymentRet, record("VIP-FAILED", "FAILED", end, "月度公民", "USER_VIP"));
            } else if (kind == "screenSharing") {
                channel->pushTo(uid, kMembershipPaymentRet, record("SS-OTHER", "SUCCESS", end, "1个月", "SCREEN_SHARING_VIP"));
            } else if (kind == "foreign") {
                channel->pushTo(uid, kMembershipPaymentRet, record("VIP-FOREIGN", "SUCCESS", end, "月度公民", "USER_VIP"));
            } else {
                channel->pushTo(uid, kMembershipPaymentRet, push.value("record", Json::object()));
            }
        }
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
