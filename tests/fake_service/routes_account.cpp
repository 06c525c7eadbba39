#include "fake_service/api_routes.h"

#include <QDateTime>
#include <QRegularExpression>

namespace fake_service {

namespace {

Json publicUser(const Json &user)
{
    Json view = user;
    view.erase("password");
    view["passwordSet"] = !user.value("password", "").empty();
    if (!view.contains("playingGameImage")) {
        view["playingGameImage"] = ""; // a profile always names the game picture, "" when none
    }
    // The user's share identity (their engine uid in a share channel).
    if (user.contains("pid")) {
        view["userCommonId"] = user["pid"];
    }
    return view;
}

Json *userByPhone(FakeService &service, const std::string &phone)
{
    for (auto &[uid, user] : service.data()["users"].items()) {
        if (user["phone"] == phone) {
            return &user;
        }
    }
    return nullptr;
}

Json signIn(FakeService &service, const Json &user, bool newUser)
{
    Json &data = service.data();
    const std::string uid = user["uid"].get<std::string>();
    const int serial = data["nextId"].get<int>() + 1;
    data["nextId"] = serial;
    const std::string signature = "sig-" + uid + "-" + std::to_string(serial);
    data["sessions"][signature] = uid;
    return Json{{"uid", uid}, {"signature", signature}, {"phone", user["phone"]}, {"name", user["name"]},
                {"newUser", newUser ? "true" : "false"}};
}

// Boolean endpoints answer true; the others answer the updated profile.
Reply userUpdate(FakeService &service, const RecordedRequest &request, const char *key, bool answerProfile = false,
                 const char *bodyKey = nullptr)
{
    const char *from = bodyKey != nullptr ? bodyKey : key;
    const std::string uid = requestUid(service, request).toStdString();
    Json &users = service.data()["users"];
    const Json body = request.json();
    if (!users.contains(uid) || !body.is_object() || !body.contains(from)) {
        return Reply::json(envelope(answerProfile ? Json() : Json(false), false, QStringLiteral("参数错误")));
    }
    users[uid][key] = body[from];
    return Reply::json(envelope(answerProfile ? publicUser(users[uid]) : Json(true), true, QStringLiteral("修改成功")));
}

// An account in its deletion cooling-off period signs in with "status" "DISABLED".
Json withCoolingOff(Json answer, const Json &user)
{
    if (user.contains("disabledStartTime")) {
        answer["status"] = "DISABLED";
        answer["disabledStartTime"] = user["disabledStartTime"];
    }
    return answer;
}

constexpr int kAttemptLimit = 5;
constexpr qint64 kLockMs = 10 * 60 * 1000;

// A phone locked after repeated wrong codes or passwords answers the retry limit until then.
std::optional<Reply> lockedReply(FakeService &service, const std::string &phone)
{
    const Json &locks = service.data()["locks"];
    if (!locks.is_object() || !locks.contains(phone)) {
        return std::nullopt;
    }
    const qint64 until = locks[phone].get<qint64>();
    if (until <= QDateTime::currentMSecsSinceEpoch()) {
        service.data()["locks"].erase(phone);
        service.data()["failures"].erase(phone);
        return std::nullopt;
    }
    return Reply::json(envelope(Json{{"type", "ERROR_RETRY_LIMIT"}, {"endTime", until}}, false,
                                QStringLiteral("尝试次数过多，请稍后再试")));
}

Reply wrongCode(FakeService &service, const std::string &phone, const QString &message)
{
    Json &failures = service.data()["failures"];
    const int count = failures.value(phone, 0) + 1;
    failures[phone] = count;
    if (count >= kAttemptLimit) {
        service.data()["locks"][phone] = QDateTime::currentMSecsSinceEpoch() + kLockMs;
        return *lockedReply(service, phone);
    }
    return Reply::json(envelope(Json{{"type", "ERROR_CODE"}}, false, message));
}

} // namespace

void installAccountRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    const QString base = QStringLiteral("/client/v1");

    // The numbers a code went to: a phone change needs one sent to the new number.
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/sms/v1/sendSmsCode"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (body.is_object() && body.value("phone", Json()).is_string()) {
            s->data()["smsSent"][body["phone"].get<std::string>()] = true;
        }
        return Reply::json(envelope(Json::object(), true, QStringLiteral("验证码已发送")));
    });
    // Wrong codes count per number; the fifth locks the number for ten minutes.
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/sms/v1/verifySmsCode"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string phone = body.is_object() ? body.value("phone", "") : "";
        if (auto locked = lockedReply(*s, phone)) {
            return *locked;
        }
        if (!body.is_object() || body.value("smsCode", "") != kTestSmsCode) {
            return wrongCode(*s, phone, QStringLiteral("验证码错误"));
        }
        s->data()["failures"].erase(phone);
        return Reply::json(envelope(Json::object()));
    });
    // Moving an account to another number: a well-formed number no other account holds, with
    // the test code sent to it.
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/person/v1/phone"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string uid = requestUid(*s, r).toStdString();
        Json &users = s->data()["users"];
        if (!users.contains(uid) || !body.is_object() || !body.value("phone", Json()).is_string()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        const std::string phone = body["phone"].get<std::string>();
        const QString text = QString::fromStdString(phone);
        static const QRegularExpression wellFormed(QStringLiteral("^1[0-9]{10}$"));
        if (!wellFormed.match(text).hasMatch()) {
            return Reply::json(envelope(false, false, QStringLiteral("手机号格式不正确")));
        }
        if (const Json *holder = userByPhone(*s, phone); holder != nullptr) {
            return Reply::json(envelope(false, false,
                                        (*holder)["uid"] == uid ? QStringLiteral("新手机号不能与当前手机号相同")
                                                                : QStringLiteral("该手机号已被其他账号绑定")));
        }
        const Json &sent = s->data()["smsSent"];
        if (body.value("code", "") != kTestSmsCode || !sent.is_object() || !sent.contains(phone)) {
            return Reply::json(envelope(false, false, QStringLiteral("验证码错误")));
        }
        s->data()["smsSent"].erase(phone);
        users[uid]["phone"] = phone;
        return Reply::json(envelope(true, true, QStringLiteral("手机号修改成功")));
    });
    installWxLoginRoutes(service);
    installFirstRunRoutes(service);
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/login/v1/login"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::withStatus(400);
        }
        const std::string type = body.value("loginType", "");
        const std::string phone = body.value("phone", "");
        Json *user = userByPhone(*s, phone);
        if (type == "SMSCODE" || type == "PASSWORD") {
            if (auto locked = lockedReply(*s, phone)) {
                return *locked;
            }
        }
        if (type == "SMSCODE") {
            if (body.value("code", "") != kTestSmsCode) {
                return wrongCode(*s, phone, QStringLiteral("验证码错误"));
            }
            s->data()["failures"].erase(phone);
            if (user == nullptr) {
                if (!body.value("autoRegister", false)) {
                    return Reply::json(envelope(nullptr, false, QStringLiteral("账号不存在")));
                }
                Json &data = s->data();
                const int id = data["nextId"].get<int>() + 1;
                data["nextId"] = id;
                const std::string uid = std::to_string(id);
                data["users"][uid] = Json{{"uid", uid}, {"name", ""}, {"phone", phone}, {"pid", std::to_string(id + 100000)},
                                          {"avatar", ""}, {"banner", ""}, {"introduction", ""}, {"password", ""},
                                          {"disabled", false}};
                return Reply::json(envelope(signIn(*s, data["users"][uid], true)));
            }
            return Reply::json(envelope(withCoolingOff(signIn(*s, *user, false), *user)));
        }
        if (type == "PASSWORD") {
            if (user == nullptr) {
                return Reply::json(envelope(Json{{"type", "ERROR_PHONE"}}, false, QStringLiteral("该手机号未注册")));
            }
            if ((*user)["password"] != body.value("code", "") || (*user)["password"] == "") {
                return wrongCode(*s, phone, QStringLiteral("账号或密码错误"));
            }
            s->data()["failures"].erase(phone);
            return Reply::json(envelope(withCoolingOff(signIn(*s, *user, false), *user)));
        }
        if (type == "MOBILE_AUTH" && !body.value("mobileAuthToken", "").empty()) {
            Json *first = &s->data()["users"]["10001"];
            return Reply::json(envelope(signIn(*s, user != nullptr ? *user : *first, false)));
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("不支持的登录方式")));
    });
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/login/v1/autoLogin"), [s](const RecordedRequest &r) {
        const std::string signature = r.json().value("code", "");
        const Json &sessions = s->data()["sessions"];
        if (!sessions.contains(signature)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("登录已失效，请重新登录")));
        }
        const Json &user = s->data()["users"][sessions[signature].get<std::string>()];
        return Reply::json(envelope(Json{{"uid", user["uid"]}, {"signature", signature}, {"phone", user["phone"]},
                                         {"name", user["name"]}, {"newUser", "false"}}));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/login/v1/logout"), [s](const RecordedRequest &r) {
        s->data()["sessions"].erase(r.header("zeph_signature").toStdString());
        return Reply::json(envelope(true));
    });
    // The client closing: the user goes offline but stays signed in, so the next start's
    // automatic sign-in still holds.
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/login/v1/exit"),
              [](const RecordedRequest &) { return Reply::json(envelope(true)); });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/person/v1/selfDetail"), [s](const RecordedRequest &r) {
        const Json &users = s->data()["users"];
        const std::string uid = requestUid(*s, r).toStdString();
        return Reply::json(users.contains(uid) ? envelope(publicUser(users[uid]))
                                               : envelope(nullptr, false, QStringLiteral("用户不存在")));
    });
    for (const char *path : {"/person/v1/personInfo", "/person/v1/personDetail"}) {
        safeRoute(service, QStringLiteral("GET"), base + QLatin1String(path), [s](const RecordedRequest &r) {
            const Json &users = s->data()["users"];
            const std::string uid = r.query.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded).toStdString();
            return Reply::json(users.contains(uid) ? envelope(publicUser(users[uid]))
                                                   : envelope(nullptr, false, QStringLiteral("用户不存在")));
        });
    }
    // A name another user holds is refused; a chosen name is no longer the generated one.
    for (const char *path : {"/person/v1/name", "/person/v1/createName"}) {
        safeRoute(service, QStringLiteral("PUT"), base + QLatin1String(path), [s](const RecordedRequest &r) {
            const Json body = r.json();
            const std::string uid = requestUid(*s, r).toStdString();
            if (body.is_object() && body.contains("name") && body["name"].is_string()) {
                for (const auto &[id, user] : s->data()["users"].items()) {
                    if (id != uid && user.value("name", "") == body["name"].get<std::string>()) {
                        return Reply::json(envelope(false, false, QStringLiteral("该用户名已被占用")));
                    }
                }
            }
            Reply reply = userUpdate(*s, r, "name");
            Json &users = s->data()["users"];
            if (users.contains(uid) && body.is_object() && body.contains("name") && users[uid]["name"] == body["name"]) {
                users[uid]["defaultName"] = false;
            }
            return reply;
        });
    }
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/person/v1/introduction"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (body.is_object() && body.contains("introduction") && body["introduction"].is_string()
            && QString::fromStdString(body["introduction"].get<std::string>()).toUcs4().size() > 200) {
            return Reply::json(envelope(Json(), false, QStringLiteral("自我介绍最多200字")));
        }
        return userUpdate(*s, r, "introduction", true);
    });
    // The uploaded picture's path is kept as the pre-signed upload named it; a chosen avatar is
    // no longer the generated one.
    for (const char *key : {"avatar", "banner"}) {
        safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/person/v1/") + QLatin1String(key),
                  [s, key](const RecordedRequest &r) {
                      Reply reply = userUpdate(*s, r, key, true, "path");
                      const std::string uid = requestUid(*s, r).toStdString();
                      Json &users = s->data()["users"];
                      if (std::string(key) == "avatar" && users.contains(uid) && r.json().is_object() && r.json().contains("path")) {
                          users[uid]["defaultAvatar"] = false;
                      }
                      return reply;
                  });
    }
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/person/v1/password"), [s](const RecordedRequest &r) {
        if (r.json().value("code", "") != kTestSmsCode) {
            return Reply::json(envelope(false, false, QStringLiteral("验证码错误")));
        }
        return userUpdate(*s, r, "password");
    });
    // A deletion request starts the cooling-off period: the next sign-in answers "DISABLED".
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/person/v1/disable"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        Json &users = s->data()["users"];
        if (!users.contains(uid)) {
            return Reply::json(envelope(Json::object(), false, QStringLiteral("参数错误")));
        }
        users[uid]["disabledStartTime"] = QDateTime::currentMSecsSinceEpoch();
        return Reply::json(envelope(Json::object()));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/person/v1/passwordSet"), [s](const RecordedRequest &r) {
        const Json *user = userByPhone(*s, r.query.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded).toStdString());
        return Reply::json(envelope(user != nullptr && !user->value("password", "").empty()));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/device/v1/lastInfo"), [s](const RecordedRequest &r) {
        const std::string uid = requestUid(*s, r).toStdString();
        const Json &last = s->data()["lastDevice"];
        if (last.is_object() && last.contains(uid)) {
            Json answer = last[uid];
            answer["uid"] = uid;
            return Reply::json(envelope(answer));
        }
        return Reply::json(envelope(Json{{"deviceId", r.header("zeph_device").toStdString()}, {"uid", uid}}));
    });

    // Test controls. An expired signature answers 428 to every request that carries it.
    service.setGate([s](const RecordedRequest &r) -> std::optional<Reply> {
        const std::string signature = r.header("zeph_signature").toStdString();
        const Json &expired = s->data()["expired"];
        if (!signature.empty() && expired.is_object() && expired.contains(signature) && !r.path.startsWith(QStringLiteral("/__fake/"))) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("签名已过期")), 428);
        }
        return std::nullopt;
    });
    // {"signature"} expires that signature; {"uid"} every signature issued to that user.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/session/expire"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        Json expired = Json::array();
        const std::string signature = body.value("signature", "");
        const std::string uid = body.value("uid", "");
        for (const auto &[issued, owner] : s->data()["sessions"].items()) {
            if (issued == signature || (!uid.empty() && owner == uid)) {
                s->data()["expired"][issued] = true;
                expired.push_back(issued);
            }
        }
        return Reply::json(Json{{"expired", expired.size()}});
    });
    // {"uid", "deviceId", "deviceName", "time", "disable", "disableMsg"}: the last sign-in of that
    // user came from another device (or the account is disabled); {"uid"} alone forgets it.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/device/last"), [s](const RecordedRequest &r) {
        Json body = r.json();
        const std::string uid = body.value("uid", "");
        if (uid.empty()) {
            return Reply::withStatus(400);
        }
        body.erase("uid");
        if (body.empty()) {
            s->data()["lastDevice"].erase(uid);
        } else {
            s->data()["lastDevice"][uid] = body;
        }
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
