#include "fake_service/routes_screen_share_purchase.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_screen_share_plans.h"
#include "fake_service/socket_behaviour.h"

#include <QDateTime>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace fake_service {
namespace {

constexpr int kPaymentRet = 5;
constexpr qint64 kDefaultExpireSeconds = 120;
constexpr qint64 kDaySeconds = 86400;

Json plan(int goodsId, const char *name, const char *origin, const char *monthAvg, const char *price, const char *discount, int days)
{
    return Json{{"goodsId", goodsId}, {"name", name},   {"originPrice", origin}, {"monthAvgPrice", monthAvg},
                {"price", price},     {"discount", discount}, {"days", days}};
}

Json defaultGoods()
{
    return Json::array({plan(1, "1个月", "¥30", "25元/月", "¥25", "8.3折", 30), plan(2, "3个月", "¥90", "20元/月", "¥60", "6.7折", 90),
                        plan(3, "12个月", "¥360", "12.5元/月", "¥150", "4.2折", 365)});
}

Json &purchaseOf(FakeService &service)
{
    Json &purchase = service.data()["screenSharePurchase"];
    if (!purchase.is_object()) {
        purchase = Json{{"goods", defaultGoods()}, {"orders", Json::object()}, {"nextOrder", 1}};
    }
    return purchase;
}

const Json *goodsById(const Json &goods, qint64 goodsId)
{
    for (const Json &entry : goods) {
        if (entry.is_object() && entry.contains("goodsId") && entry["goodsId"].is_number_integer() && entry["goodsId"].get<qint64>() == goodsId) {
            return &entry;
        }
    }
    return nullptr;
}

qint64 goodsIdOf(const Json &body)
{
    const Json &id = body.value("goodsId", Json());
    if (id.is_number_integer()) {
        return id.get<qint64>();
    }
    return id.is_string() ? QString::fromStdString(id.get<std::string>()).toLongLong() : -1;
}

} // namespace

void installScreenSharePurchaseRoutes(FakeService &service, SocketBehaviour &socket)
{
    FakeService *s = &service;
    SocketBehaviour *channel = &socket;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/screenSharing/v1/goods"), [s](const RecordedRequest &) {
        const Json &purchase = purchaseOf(*s);
        if (purchase.value("goodsFail", false)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("加载失败")));
        }
        Json goods = purchase["goods"];
        for (Json &entry : goods) {
            if (entry.is_object()) {
                entry.erase("days"); // the service's own
            }
        }
        return Reply::json(envelope(goods));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/screenSharing/v1/createOrder"), [s](const RecordedRequest &r) {
        Json &purchase = purchaseOf(*s);
        const std::string uid = requestUid(*s, r).toStdString();
        const Json body = r.json();
        const qint64 goodsId = goodsIdOf(body);
        const std::string payType = body.value("payType", "");
        const std::string key = std::to_string(goodsId) + payType;
        const Json &delays = purchase.value("delays", Json::object());
        const int delay = delays.contains(key) ? delays[key].get<int>() : delays.value("*", 0);
        auto answer = [delay](Reply reply) {
            reply.delayMs = delay;
            return reply;
        };
        if (uid.empty()) {
            return answer(Reply::json(envelope(nullptr, false, QStringLiteral("未登录"))));
        }
        if (purchase.value("orderFail", false)) {
            return answer(Reply::json(envelope(nullptr, false, QStringLiteral("下单失败"))));
        }
        if (goodsById(purchase["goods"], goodsId) == nullptr || (payType != "WECHATPAY" && payType != "ALIPAY")) {
            return answer(Reply::json(envelope(nullptr, false, QStringLiteral("商品不存在"))));
        }
        const int number = purchase.value("nextOrder", 1);
        purchase["nextOrder"] = number + 1;
        const std::string orderNo = "SS" + std::to_string(number);
        QUrl pay = s->httpUrl();
        pay.setPath(QStringLiteral("/__fake/screenShare/pay"));
        pay.setQuery(QStringLiteral("order=") + QString::fromStdString(orderNo));
        const qint64 expireAt = QDateTime::currentSecsSinceEpoch() + purchase.value("expireSeconds", kDefaultExpireSeconds);
        purchase["orders"][orderNo] = Json{{"uid", uid}, {"goodsId", goodsId}, {"payType", payType}, {"paid", false}};
        Json order{{"orderNo", orderNo}, {"qrCodeContent", pay.toString().toStdString()}, {"qrCodeExpireAt", std::to_string(expireAt)}};
        if (purchase.contains("omit")) {
            order.erase(purchase["omit"].get<std::string>());
        }
        // Whoever pays by hand opens this address.
        std::printf("fake_service pay %s %s %s\n", orderNo.c_str(), payType.c_str(), pay.toString().toUtf8().constData());
        std::fflush(stdout);
        return answer(Reply::json(envelope(order)));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/screenShare/pay"), [s, channel](const RecordedRequest &r) {
        Json &purchase = purchaseOf(*s);
        const std::string orderNo = r.query.queryItemValue(QStringLiteral("order")).toStdString();
        Json &orders = purchase["orders"];
        if (!orders.contains(orderNo)) {
            return Reply::text("unknown order", 404);
        }
        Json &order = orders[orderNo];
        if (order.value("paid", false)) {
            return Reply::text("already paid", 409);
        }
        const Json *goods = goodsById(purchase["goods"], order["goodsId"].get<qint64>());
        if (goods == nullptr) {
            return Reply::text("unknown goods", 404);
        }
        order["paid"] = true;
        const std::string uid = order["uid"].get<std::string>();
        Json &plan = screenSharePlanOf(*s, uid);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 from = std::max(now, QString::fromStdString(plan.value("proEnd", "0")).toLongLong());
        const qint64 end = from + qint64(goods->value("days", 30)) * kDaySeconds;
        plan["proEnd"] = std::to_string(end);
        channel->pushTo(QString::fromStdString(uid), kPaymentRet,
                        Json{{"transactionId", orderNo}, {"status", "SUCCESS"}, {"endTime", std::to_string(end)},
                             {"goodsName", goods->value("name", "")}, {"orderType", "SCREEN_SHARING_VIP"}});
        return Reply::text("paid");
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/screenShare/purchase"), [s, channel](const RecordedRequest &r) {
        Json &purchase = purchaseOf(*s);
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::json(Json{{"status", false}, {"message", "JSON object needed"}}, 400);
        }
        for (const char *key : {"goodsFail", "goods", "orderFail", "expireSeconds", "omit", "delays"}) {
            if (body.contains(key)) {
                if (body[key].is_null()) {
                    purchase.erase(key);
                } else {
                    purchase[key] = body[key];
                }
            }
        }
        if (!purchase.contains("goods")) {
            purchase["goods"] = defaultGoods();
        }
        if (body.contains("push")) {
            const Json &push = body["push"];
            channel->pushTo(QString::fromStdString(push.value("uid", "")), kPaymentRet, push.value("record", Json::object()));
        }
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
