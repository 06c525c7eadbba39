#include "fake_service/api_routes.h"

#include <QUrlQuery>

namespace fake_service {

namespace {

Json signInUser(FakeService &service, const std::string &uid)
{
    Json &data = service.data();
    const int serial = data["nextId"].get<int>() + 1;
    data["nextId"] = serial;
    const std::string signature = "sig-" + uid + "-" + std::to_string(serial);
    data["sessions"][signature] = uid;
    return Json{{"uid", uid}, {"signature", signature}};
}

std::string queryValue(const RecordedRequest &r, const char *key)
{
    return r.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).toStdString();
}

} // namespace

void installWxLoginRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    if (!s->data().contains("wxLogins")) {
        s->data()["wxLogins"] = Json::object();
    }

    // The QR page address carries the service's own scan address as "redirect_uri".
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/v1/login/wxLoginUrl"), [s](const RecordedRequest &) {
        Json &data = s->data();
        const int serial = data["nextId"].get<int>() + 1;
        data["nextId"] = serial;
        const std::string state = "wxs-" + std::to_string(serial);
        data["wxLogins"][state] = Json{{"scanner", ""}};
        QUrl redirect = s->httpUrl();
        redirect.setPath(QStringLiteral("/__fake/wx/callback"));
        QUrl page(QStringLiteral("https://open.wx.test/connect/qrconnect"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("appid"), QStringLiteral("wxfake"));
        query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(redirect.toString())));
        query.addQueryItem(QStringLiteral("state"), QString::fromStdString(state));
        page.setQuery(query);
        return Reply::json(envelope(Json{{"loginUrl", page.toString(QUrl::FullyEncoded).toStdString()}, {"state", state}}));
    });

    // The scan: "scanner" bound (10001's WeChat), new (a WeChat without an account) or anything
    // else (a status the client does not know).
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/wx/callback"), [s](const RecordedRequest &r) {
        const std::string state = queryValue(r, "state");
        Json &logins = s->data()["wxLogins"];
        if (!logins.contains(state)) {
            return Reply::text("unknown state", 404);
        }
        logins[state]["scanner"] = queryValue(r, "scanner");
        return Reply::text("scanned");
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/v1/login/loginQuery"), [s](const RecordedRequest &r) {
        const std::string state = queryValue(r, "state");
        const Json &logins = s->data()["wxLogins"];
        if (!logins.contains(state)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("二维码已失效")));
        }
        const std::string scanner = logins[state].value("scanner", "");
        if (scanner.empty()) {
            return Reply::json(envelope(Json{{"status", 0}}));
        }
        if (scanner == "bound") {
            const Json &user = s->data()["users"]["10001"];
            Json answer = signInUser(*s, "10001");
            answer.update(Json{{"status", 1}, {"nickname", "微信测试"}, {"headImgUrl", ""}, {"personStatus", ""},
                               {"phone", user["phone"]}, {"disabledStartTime", 0}, {"disabledEndTime", 0},
                               {"wxUnionId", "union-10001"}});
            return Reply::json(envelope(answer));
        }
        if (scanner == "new") {
            return Reply::json(envelope(Json{{"status", 2}, {"nickname", "微信新用户"}, {"headImgUrl", ""},
                                             {"wxUnionId", "union-" + state}}));
        }
        return Reply::json(envelope(Json{{"status", 3}, {"nickname", "微信异常"}, {"headImgUrl", ""},
                                         {"wxUnionId", "union-odd"}}));
    });

    // Binding a phone to a WeChat without an account: the code "123456" signs the phone's
    // account in, or a new one named after the WeChat.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/v1/login/wxLoginBindPhone"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::withStatus(400);
        }
        if (body.value("code", "") != kTestSmsCode) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("验证码错误")));
        }
        const std::string phone = body.value("phone", "");
        Json &users = s->data()["users"];
        std::string uid;
        for (const auto &[id, user] : users.items()) {
            if (user["phone"] == phone) {
                uid = id;
            }
        }
        if (uid.empty()) {
            const int id = s->data()["nextId"].get<int>() + 1;
            s->data()["nextId"] = id;
            uid = std::to_string(id);
            users[uid] = Json{{"uid", uid}, {"name", body.value("wxNickname", "")}, {"phone", phone},
                              {"pid", std::to_string(id + 100000)}, {"avatar", ""}, {"banner", ""},
                              {"introduction", ""}, {"password", ""}, {"disabled", false},
                              // The account starts with a generated name and picture.
                              {"defaultName", true}, {"defaultAvatar", true}};
        }
        users[uid]["wxUnionId"] = body.value("wxUnionId", "");
        Json answer = signInUser(*s, uid);
        answer["status"] = "";
        answer["name"] = users[uid]["name"];
        return Reply::json(envelope(answer, true, QStringLiteral("绑定成功")));
    });

    // Withdrawing a deletion request ends the cooling-off period.
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/enabled"), [s](const RecordedRequest &r) {
        Json &users = s->data()["users"];
        const std::string uid = requestUid(*s, r).toStdString();
        if (!users.contains(uid)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("用户不存在")));
        }
        users[uid].erase("disabledStartTime");
        return Reply::json(envelope(Json{{"uid", uid}}, true, QStringLiteral("已撤销注销")));
    });
}

} // namespace fake_service
