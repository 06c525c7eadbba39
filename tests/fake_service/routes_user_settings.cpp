#include "fake_service/routes_user_settings.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"

namespace fake_service {

namespace {

const char *const kWhiteListPath = "/__fake/games/white_list.json";

// The seeded users' own detail: what is stored, with the defaults of what is not.
Json selfDetailOf(const Json &user)
{
    Json view = user;
    view.erase("password");
    view["passwordSet"] = !user.value("password", "").empty();
    if (user.contains("pid")) {
        view["userCommonId"] = user["pid"];
    }
    const std::pair<const char *, Json> defaults[] = {
        {"personType", "PERSON"},   {"personRole", "NORMAL"},  {"personVIPEndTime", 0},     {"stealth", false},
        {"ipAddress", "本地"},      {"wxUnionId", ""},         {"wxNickname", ""},          {"displayPlayingState", false},
        {"badges", Json::array()}, {"defaultName", false},    {"defaultAvatar", false},
    };
    for (const auto &[key, value] : defaults) {
        if (!view.contains(key)) {
            view[key] = value;
        }
    }
    return view;
}

Json *userOf(FakeService &service, const RecordedRequest &r)
{
    Json &users = service.data()["users"];
    const std::string uid = requestUid(service, r).toStdString();
    return users.contains(uid) ? &users[uid] : nullptr;
}

} // namespace

void installUserSettingsRoutes(FakeService &service)
{
    FakeService *s = &service;
    Json &data = service.data();
    data["playingStates"] = Json::object();
    data["selectors"] = Json::object();
    // Two known games; the first is chosen by itself when its window runs.
    data["gameWhiteList"] = Json::array({
        Json{{"id", "9001"}, {"cnName", "英雄对决"}, {"name", "Hero Duel"}, {"windows", Json::array({"Hero Duel"})},
             {"exesLow", Json::array({"heroduel.exe", "heroduel"})}, {"icon", ""}, {"isAutoMatch", true}},
        Json{{"id", "9002"}, {"cnName", "星际矿工"}, {"name", "Star Miner"}, {"windows", Json::array({"Star Miner"})},
             {"exesLow", Json::array({"starminer.exe"})}, {"icon", ""}, {"isAutoMatch", false}},
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/selfDetail"), [s](const RecordedRequest &r) {
        const Json *user = userOf(*s, r);
        if (user == nullptr) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("用户不存在")));
        }
        // A picture uploaded here is shown from where this service serves it back.
        Json detail = selfDetailOf(*user);
        for (const char *key : {"avatar", "banner"}) {
            if (detail.value(key, "").rfind("upload/", 0) == 0) {
                detail[key] = s->httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + "/__fake/" + detail[key].get<std::string>();
            }
        }
        return Reply::json(envelope(detail));
    });
    // The app settings name this service's white list unless a test named another.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/general/v1/settings"), [s](const RecordedRequest &) {
        Json settings = s->data()["settings"];
        if (settings.value("gameJson", "") == "[]") {
            settings["gameJson"] = (s->httpUrl().toString(QUrl::StripTrailingSlash) + QLatin1String(kWhiteListPath)).toStdString();
        }
        for (Json &avatar : settings["areaDefaultAvatars"]) {
            if (avatar.is_object() && avatar.value("url", "").starts_with('/')) {
                avatar["url"] = s->httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + avatar["url"].get<std::string>();
            }
        }
        return Reply::json(envelope(settings));
    });
    safeRoute(service, QStringLiteral("GET"), QLatin1String(kWhiteListPath),
              [s](const RecordedRequest &) { return Reply::json(s->data()["gameWhiteList"]); });

    // {"uid", "endTime" (epoch ms), "role" ("VIP" by default)}: the user's membership ends then.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/user/membership"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string uid = body.value("uid", "");
        Json &users = s->data()["users"];
        if (!users.contains(uid)) {
            return Reply::withStatus(404);
        }
        users[uid]["personVIPEndTime"] = body.value("endTime", 0LL);
        users[uid]["personRole"] = body.value("role", std::string("VIP"));
        return Reply::json(Json{{"uid", uid}});
    });

    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/pid"), [s](const RecordedRequest &r) {
        Json *user = userOf(*s, r);
        const std::string pid = requestText(r, "pid");
        if (user == nullptr || pid.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("ID 不能为空")));
        }
        (*user)["pid"] = pid;
        return Reply::json(envelope(Json::object(), true, QStringLiteral("修改成功")));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/person/v1/privacy/savaPlayingSateDisplay"), [s](const RecordedRequest &r) {
        Json *user = userOf(*s, r);
        if (user == nullptr) {
            return Reply::json(envelope(false, false, QStringLiteral("用户不存在")));
        }
        const Json body = r.json();
        (*user)["displayPlayingState"] = body.is_object() && body.contains("displayPlayingState") ? body["displayPlayingState"] : Json(false);
        return Reply::json(envelope(true));
    });

    // Playing state and custom games, per user.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/person/v1/playingState/save"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        s->data()["playingStates"][requestUid(*s, r).toStdString()] =
            Json{{"playingState", body.value("playingState", Json())}, {"gameId", body.value("gameId", Json())},
                 {"selectorId", body.value("selectorId", Json())}};
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/person/v1/playingState/getSelectors"), [s](const RecordedRequest &r) {
        return Reply::json(envelope(s->data()["selectors"].value(requestUid(*s, r).toStdString(), Json::array())));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/person/v1/playingState/saveSelector"), [s](const RecordedRequest &r) {
        const std::string name = requestText(r, "playingState");
        if (name.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("名称不能为空")));
        }
        Json &list = s->data()["selectors"][requestUid(*s, r).toStdString()];
        if (!list.is_array()) {
            list = Json::array();
        }
        const long long id = s->data().value("nextId", 30000LL);
        s->data()["nextId"] = id + 1;
        list.push_back(Json{{"playingState", name}, {"id", id}});
        return Reply::json(envelope(Json{{"id", id}}));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/person/v1/playingState/delSelector"), [s](const RecordedRequest &r) {
        const Json id = r.json().value("id", Json());
        Json &list = s->data()["selectors"][requestUid(*s, r).toStdString()];
        if (!list.is_array()) {
            return Reply::json(envelope(false, false, QStringLiteral("没有这个游戏")));
        }
        const auto before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Json &entry) { return entry.value("id", Json()) == id; }),
                   list.end());
        return Reply::json(list.size() < before ? envelope(true) : envelope(false, false, QStringLiteral("没有这个游戏")));
    });
}

} // namespace fake_service
