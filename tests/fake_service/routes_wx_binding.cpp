#include "fake_service/routes_wx_binding.h"

#include "fake_service/api_routes.h"
#include "fake_service/socket_behaviour.h"

#include <QUrlQuery>

namespace fake_service {

namespace {

constexpr int kWxBindingResult = 24;

Json &bindingOf(FakeService &service)
{
    Json &binding = service.data()["wxBinding"];
    if (!binding.is_object()) {
        binding = Json{{"states", Json::object()}};
    }
    return binding;
}

Json result(const std::string &person, const std::string &name, bool bound, const std::string &message)
{
    return Json{{"person", person}, {"avatar", ""}, {"name", name}, {"message", message}, {"bindingStatus", bound}};
}

} // namespace

void installWxBindingRoutes(FakeService &service, SocketBehaviour &socket)
{
    FakeService *s = &service;
    SocketBehaviour *channel = &socket;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/wxBindUrl"), [s](const RecordedRequest &r) {
        Json &binding = bindingOf(*s);
        const std::string uid = requestUid(*s, r).toStdString();
        if (uid.empty() || binding.value("urlFail", false)) {
            return Reply::json(envelope(Json{{"loginUrl", ""}}, false, QStringLiteral("获取绑定地址失败")));
        }
        Json &data = s->data();
        const int serial = data["nextId"].get<int>() + 1;
        data["nextId"] = serial;
        const std::string state = "wxb-" + std::to_string(serial);
        binding["states"][state] = uid;
        QUrl redirect = s->httpUrl();
        redirect.setPath(QStringLiteral("/__fake/wx/bindCallback"));
        QUrl page(QStringLiteral("https://open.wx.test/connect/qrconnect"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("appid"), QStringLiteral("wxfake"));
        query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(redirect.toString())));
        query.addQueryItem(QStringLiteral("state"), QString::fromStdString(state));
        page.setQuery(query);
        return Reply::json(envelope(Json{{"loginUrl", page.toString(QUrl::FullyEncoded).toStdString()}}));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/wx/bindCallback"), [s, channel](const RecordedRequest &r) {
        Json &binding = bindingOf(*s);
        const std::string state = r.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toStdString();
        const std::string scanner = r.query.queryItemValue(QStringLiteral("scanner"), QUrl::FullyDecoded).toStdString();
        if (!binding["states"].contains(state)) {
            return Reply::text("unknown state", 404);
        }
        const std::string uid = binding["states"][state].get<std::string>();
        binding["states"].erase(state);
        const std::string unionId = scanner == "bound" ? "union-10001" : "union-" + state;
        const std::string nickname = scanner == "bound" ? "微信测试" : "微信新用户";
        Json &users = s->data()["users"];
        std::string holder;
        for (const auto &[id, user] : users.items()) {
            if (user.value("wxUnionId", "") == unionId || (unionId == "union-10001" && id == "10001")) {
                holder = id;
            }
        }
        if (binding.value("failNext", false)) {
            binding.erase("failNext");
            channel->pushTo(QString::fromStdString(uid), kWxBindingResult, result(uid, nickname, false, "绑定失败，请重试"));
            return Reply::text("failed");
        }
        if (!holder.empty() && holder != uid) {
            channel->pushTo(QString::fromStdString(uid), kWxBindingResult, result(uid, nickname, false, "该微信已绑定其他账号"));
            return Reply::text("taken");
        }
        users[uid]["wxUnionId"] = unionId;
        users[uid]["wxNickname"] = nickname;
        channel->pushTo(QString::fromStdString(uid), kWxBindingResult, result(uid, nickname, true, "绑定成功"));
        return Reply::text("bound");
    });
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/unBindWx"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        Json &users = s->data()["users"];
        if (!users.contains(uid) || users[uid].value("wxUnionId", "").empty()) {
            return Reply::json(envelope(false, false, QStringLiteral("未绑定微信")));
        }
        users[uid]["wxUnionId"] = "";
        users[uid]["wxNickname"] = "";
        return Reply::json(envelope(true, true, QStringLiteral("解绑成功")));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/wx/binding"), [s, channel](const RecordedRequest &r) {
        Json &binding = bindingOf(*s);
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::json(Json{{"status", false}, {"message", "JSON object needed"}}, 400);
        }
        for (const char *key : {"urlFail", "failNext"}) {
            if (body.contains(key)) {
                binding[key] = body[key].is_boolean() && body[key].get<bool>();
            }
        }
        bool pushed = false;
        if (body.contains("push") && body["push"].is_object()) {
            const Json &push = body["push"];
            const std::string uid = push.value("uid", "");
            pushed = channel->pushTo(QString::fromStdString(uid), kWxBindingResult,
                                     result(push.value("person", uid), push.value("name", "微信测试"), push.value("bindingStatus", false),
                                            push.value("message", "绑定失败")));
        }
        return Reply::json(Json{{"status", true}, {"pushed", pushed}});
    });
}

} // namespace fake_service
