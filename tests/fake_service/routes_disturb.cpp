#include "fake_service/routes_disturb.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"

#include <algorithm>
#include <string>

namespace fake_service {

namespace {

const QString kBase = QStringLiteral("/person/v1/userNoticeSetting/");

// data()["disturb"][uid] = {"areas": {area: {"notDisturb": bool, "channels": [ids]}}, "extra": [...]}
Json &userEntry(FakeService &service, const std::string &uid)
{
    Json &all = service.data()["disturb"];
    if (!all.is_object()) {
        all = Json::object();
    }
    Json &entry = all[uid];
    if (!entry.is_object()) {
        entry = Json{{"areas", Json::object()}, {"extra", Json::array()}};
    }
    return entry;
}

Json &areaEntry(Json &user, const std::string &area)
{
    Json &entry = user["areas"][area];
    if (!entry.is_object()) {
        entry = Json{{"notDisturb", false}, {"channels", Json::array()}};
    }
    return entry;
}

bool textField(const Json &body, const char *key) { return body.contains(key) && body[key].is_string() && !body[key].get<std::string>().empty(); }

} // namespace

void installDisturbRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    safeRoute(service, QStringLiteral("GET"), kBase + QStringLiteral("noticeSetting"), [s](const RecordedRequest &request) {
        Json &user = userEntry(*s, requestUid(*s, request).toStdString());
        Json list = Json::array();
        for (const auto &[area, choice] : user["areas"].items()) {
            list.push_back(Json{{"area", area}, {"notDisturb", choice["notDisturb"]}, {"channels", choice["channels"]}});
        }
        for (const Json &extra : user["extra"]) {
            list.push_back(extra);
        }
        return Reply::json(envelope(list));
    });
    safeRoute(service, QStringLiteral("POST"), kBase + QStringLiteral("areaDisturb"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        if (!body.is_object() || !textField(body, "area") || !body.contains("notDisturb") || !body["notDisturb"].is_boolean()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        Json &user = userEntry(*s, requestUid(*s, request).toStdString());
        areaEntry(user, body["area"].get<std::string>())["notDisturb"] = body["notDisturb"];
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("POST"), kBase + QStringLiteral("channelDisturb"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        if (!body.is_object() || !textField(body, "area") || !textField(body, "channel") || !body.contains("notDisturb")
            || !body["notDisturb"].is_boolean()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        Json &user = userEntry(*s, requestUid(*s, request).toStdString());
        Json &channels = areaEntry(user, body["area"].get<std::string>())["channels"];
        const Json channel = body["channel"];
        Json kept = Json::array();
        for (const Json &id : channels) {
            if (id != channel) {
                kept.push_back(id);
            }
        }
        if (body["notDisturb"].get<bool>()) {
            kept.push_back(channel);
        }
        channels = kept;
        return Reply::json(envelope(true));
    });
    // Privacy switches per user: all off until the first edit; an edit must carry all four.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/privacy/v1/query"), [s](const RecordedRequest &request) {
        Json &all = s->data()["privacy"];
        const std::string uid = requestUid(*s, request).toStdString();
        if (all.is_object() && all.contains(uid)) {
            return Reply::json(envelope(all[uid]));
        }
        return Reply::json(envelope(Json{{"notFriendChat", false}, {"everyoneAdd", false}, {"withFriendAdd", false}, {"areaMemberAdd", false}}));
    });
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/privacy/v1/edit"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        Json kept = Json::object();
        for (const char *key : {"notFriendChat", "everyoneAdd", "withFriendAdd", "areaMemberAdd"}) {
            if (!body.is_object() || !body.contains(key) || !body[key].is_boolean()) {
                return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
            }
            kept[key] = body[key];
        }
        Json &all = s->data()["privacy"];
        if (!all.is_object()) {
            all = Json::object();
        }
        all[requestUid(*s, request).toStdString()] = kept;
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/disturb/extra"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        if (!body.is_object() || !textField(body, "uid") || !body.contains("elements") || !body["elements"].is_array()) {
            return Reply::json(Json{{"status", false}, {"message", "uid and elements are required"}}, 400);
        }
        Json &extra = userEntry(*s, body["uid"].get<std::string>())["extra"];
        for (const Json &element : body["elements"]) {
            extra.push_back(element);
        }
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
