#include "fake_service/routes_providers.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/routes_area_settings.h"
#include "fake_service/routes_channel_settings.h"

#include <algorithm>

namespace fake_service {

void installProviderRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    const QString base = QStringLiteral("/client/v1/area/v1");

    // The area as the asking user sees it: role and level follow ownership.
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/detail/v1/info"), [s](const RecordedRequest &r) {
        const std::string area = requestText(r, "area");
        const Json &areas = s->data()["areas"];
        if (!areas.contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        Json info = areas[area];
        const std::string uid = requestUid(*s, r).toStdString();
        const int level = areaMemberLevel(*s, area, uid);
        info["memberCount"] = info["members"].size();
        info.erase("members");
        info.erase("admins");
        info.erase("levels");
        info["id"] = area;
        info["role"] = level >= 16 ? "owner" : level >= 8 ? "senior" : level >= 4 ? "admin" : level >= 2 ? "member" : "tourist";
        info["level"] = level;
        info["isPublic"] = info.value("isPublic", false);
        // The keys of the member's role in the privilege catalogue.
        info["privilegeKeys"] = privilegeKeysOf(*s, level);
        info["privateChannels"] = privateChannelsFor(*s, area, uid);
        info["areaRoles"] = areaRolesOf(*s, area);
        info["subscribed"] = true;
        info["editCount"] = 0;
        return Reply::json(envelope(info));
    });

    // Channels with a password (data "channelPasswords") answer the service's password codes.
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/channel/v1/enter"), [s](const RecordedRequest &r) {
        const std::string channel = requestText(r, "channel");
        const Json &passwords = s->data()["channelPasswords"];
        if (passwords.contains(channel)) {
            const Json body = r.json();
            const std::string given = body.is_object() && body.value("password", Json()).is_string()
                ? body["password"].get<std::string>()
                : std::string();
            if (given.empty() || given != passwords[channel]) {
                Json refused = envelope(false, false, given.empty() ? QStringLiteral("请输入频道密码")
                                                                    : QStringLiteral("频道密码错误"));
                refused["code"] = given.empty() ? "ERR.003.00011" : "ERR.003.00012";
                return Reply::json(refused);
            }
        }
        if (requestText(r, "type") == "VOICE") {
            const std::string uid = requestUid(*s, r).toStdString();
            Json &voice = s->data()["voiceMembers"];
            const std::string from = requestText(r, "fromChannel");
            if (!from.empty() && from != channel && voice.contains(from)) {
                Json &old = voice[from];
                old.erase(std::remove(old.begin(), old.end(), Json(uid)), old.end());
            }
            Json &members = voice[channel];
            if (std::find(members.begin(), members.end(), uid) == members.end()) {
                members.push_back(uid);
            }
        }
        return Reply::json(envelope(true));
    });

    // Test-only: a channel's password changes (an empty one removes it).
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/channel/password"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = body.is_object() ? body.value("channel", "") : std::string();
        if (channel.empty()) {
            return Reply::withStatus(400);
        }
        const std::string password = body.value("password", "");
        if (password.empty()) {
            s->data()["channelPasswords"].erase(channel);
        } else {
            s->data()["channelPasswords"][channel] = password;
        }
        return Reply::json(Json{{"status", true}});
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/robot/v1/info"), [](const RecordedRequest &r) {
        const std::string type = requestText(r, "type");
        if (type.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("机器人不存在")));
        }
        return Reply::json(envelope(Json{{"id", "robot-" + type}, {"name", type + " bot"}, {"avatar", ""}}));
    });
}

} // namespace fake_service
