#include "fake_service/routes_channel_settings.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/routes_area_settings.h"
#include "fake_service/socket_behaviour.h"

#include <algorithm>

namespace fake_service {

namespace {

constexpr int kChannelSettingChangedEvent = 18;
constexpr int kOwnerLevel = 16;

struct Located {
    std::string area;
    Json *channel = nullptr;
};

Located locate(FakeService &service, const std::string &channelId)
{
    for (auto &[area, groups] : service.data()["channelGroups"].items()) {
        for (auto &group : groups) {
            for (auto &channel : group["channels"]) {
                if (channel["id"] == channelId) {
                    return {area, &channel};
                }
            }
        }
    }
    return {};
}

// A channel's settings; keys a test left out take their defaults.
Json &settingsOf(FakeService &service, const std::string &channel)
{
    Json &settings = service.data()["channelSettings"][channel];
    if (!settings.is_object()) {
        settings = Json::object();
    }
    const Json defaults{{"voiceQuality", "64k"},
                        {"voiceDelay", "LOW"},
                        {"secret", false},
                        {"accessibles", Json::array({kOwnerLevel})},
                        {"members", Json::array()},
                        {"hasPassword", false},
                        {"accessControlEnabled", false},
                        {"password", ""}};
    for (const auto &[key, value] : defaults.items()) {
        if (!settings.contains(key)) {
            settings[key] = value;
        }
    }
    return settings;
}

bool contains(const Json &list, const Json &value)
{
    return list.is_array() && std::find(list.begin(), list.end(), value) != list.end();
}

bool mayEnter(FakeService &service, const std::string &area, const std::string &channel, const std::string &uid)
{
    const Json &settings = settingsOf(service, channel);
    if (!settings.value("accessControlEnabled", false)) {
        return true;
    }
    const int level = areaMemberLevel(service, area, uid);
    return level >= kOwnerLevel || contains(settings["accessibles"], Json(level)) || contains(settings["members"], Json(uid));
}

Reply channelSettingsRefused(const QString &message)
{
    return Reply::json(envelope(false, false, message));
}

// The caller's right to read or change a channel's settings; none when allowed.
std::optional<Reply> refuse(FakeService &service, const RecordedRequest &request, const Located &located,
                            const std::string &channel)
{
    if (located.channel == nullptr) {
        return channelSettingsRefused(QStringLiteral("频道不存在"));
    }
    const std::string uid = requestUid(service, request).toStdString();
    const int level = areaMemberLevel(service, located.area, uid);
    if (!contains(privilegeKeysOf(service, level), Json("MANAGE_CHANNEL"))) {
        return channelSettingsRefused(QStringLiteral("你没有管理频道的权限"));
    }
    if (!mayEnter(service, located.area, channel, uid)) {
        return channelSettingsRefused(QStringLiteral("你没有访问该频道的权限"));
    }
    return std::nullopt;
}

Json levelsOf(const Json &value)
{
    Json levels = Json::array();
    if (value.is_array()) {
        for (const Json &level : value) {
            if (level.is_number_integer()) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

void pushChange(FakeService &service, SocketBehaviour &socket, const Located &located, const std::string &channel)
{
    const Json &record = *located.channel;
    const Json &settings = settingsOf(service, channel);
    const Json &values = record["settings"];
    Json body{{"area", located.area},
              {"name", record.value("name", "")},
              {"type", record.value("type", "TEXT")},
              {"channel", channel},
              {"secret", record.value("secret", false)},
              {"memberPublic", true},
              {"textGapSecond", values.value("textGapSecond", 0)},
              {"accessible", settings["accessibles"]},
              {"disableVoice", levelsOf(values.value("disableVoiceLevels", Json::array()))},
              {"disableText", levelsOf(values.value("disableTextLevels", Json::array()))}};
    if (values.contains("maxMember") && values["maxMember"].is_number_integer()) {
        body["maxMember"] = values["maxMember"];
    }
    socket.push(kChannelSettingChangedEvent, body);
}

} // namespace

Json privateChannelsFor(FakeService &service, const std::string &area, const std::string &uid)
{
    Json channels = Json::array();
    const Json &groups = service.data()["channelGroups"];
    if (!groups.contains(area)) {
        return channels;
    }
    for (const auto &group : groups[area]) {
        for (const auto &channel : group["channels"]) {
            const std::string id = channel.value("id", "");
            if (channel.value("secret", false) && mayEnter(service, area, id, uid)) {
                channels.push_back(id);
            }
        }
    }
    return channels;
}

void installChannelSettingRoutes(FakeService &service, SocketBehaviour &socket)
{
    seedApiData(service);
    FakeService *s = &service;
    SocketBehaviour *events = &socket;
    const QString base = QStringLiteral("/client/v1/area/v1/areaChannelSettings/v1");

    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/info"), [s](const RecordedRequest &r) {
        const std::string channel = requestText(r, "channel");
        const Located located = locate(*s, channel);
        if (auto refusal = refuse(*s, r, located, channel)) {
            return *refusal;
        }
        const Json &record = *located.channel;
        const Json &values = record["settings"];
        const Json &settings = settingsOf(*s, channel);
        Json info{{"channel", channel},
                  {"name", record.value("name", "")},
                  {"type", record.value("type", "TEXT")},
                  {"disableText", levelsOf(values.value("disableTextLevels", Json::array()))},
                  {"disableVoice", levelsOf(values.value("disableVoiceLevels", Json::array()))},
                  {"textGapSecond", values.value("textGapSecond", 0)},
                  {"voiceQuality", settings["voiceQuality"]},
                  {"voiceDelay", settings["voiceDelay"]}};
        if (record.value("type", "") == "VOICE") {
            info["maxMember"] = values.contains("maxMember") && values["maxMember"].is_number_integer() ? values["maxMember"] : Json(50);
        }
        return Reply::json(envelope(info));
    });

    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/edit"), [s, events](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = requestText(r, "channel");
        Located located = locate(*s, channel);
        if (auto refusal = refuse(*s, r, located, channel)) {
            return *refusal;
        }
        const std::string name = body.value("name", "");
        if (name.empty()) {
            return channelSettingsRefused(QStringLiteral("频道名称不能为空"));
        }
        Json &record = *located.channel;
        record["name"] = name;
        Json &values = record["settings"];
        if (!values.is_object()) {
            values = Json::object();
        }
        values["textGapSecond"] = body.contains("textGapSecond") && body["textGapSecond"].is_number_integer() ? body["textGapSecond"] : Json(0);
        values["disableTextLevels"] = levelsOf(body.value("disableText", Json::array()));
        values["disableVoiceLevels"] = levelsOf(body.value("disableVoice", Json::array()));
        if (record.value("type", "") == "VOICE") {
            const Json max = body.value("maxMember", Json());
            if (!max.is_number_integer() || max.get<qint64>() < 1 || max.get<qint64>() > 100) {
                return channelSettingsRefused(QStringLiteral("频道人数需在1到100之间"));
            }
            values["maxMember"] = max;
        }
        Json &settings = settingsOf(*s, channel);
        if (body.contains("voiceQuality") && body["voiceQuality"].is_string()) {
            settings["voiceQuality"] = body["voiceQuality"];
        }
        if (body.contains("voiceDelay") && body["voiceDelay"].is_string()) {
            settings["voiceDelay"] = body["voiceDelay"];
        }
        pushChange(*s, *events, located, channel);
        return Reply::json(envelope(true, true, QStringLiteral("保存成功")));
    });

    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/privilege"), [s](const RecordedRequest &r) {
        const std::string channel = requestText(r, "channel");
        const Located located = locate(*s, channel);
        if (auto refusal = refuse(*s, r, located, channel)) {
            return *refusal;
        }
        return Reply::json(envelope(settingsOf(*s, channel)));
    });

    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/editPrivilege"), [s, events](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = requestText(r, "channel");
        Located located = locate(*s, channel);
        if (auto refusal = refuse(*s, r, located, channel)) {
            return *refusal;
        }
        const bool hasPassword = body.value("hasPassword", false);
        const std::string password = body.contains("password") && body["password"].is_string() ? body["password"].get<std::string>() : "";
        if (hasPassword && (password.empty() || password.size() > 15
                            || !std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; }))) {
            return channelSettingsRefused(QStringLiteral("密码只支持1~15位数字"));
        }
        Json &settings = settingsOf(*s, channel);
        const bool access = body.value("accessControlEnabled", false);
        settings["secret"] = body.value("secret", false);
        settings["accessControlEnabled"] = access;
        settings["accessibles"] = access ? levelsOf(body.value("accessible", Json::array())) : Json::array({kOwnerLevel});
        Json members = Json::array();
        if (access && body.contains("accessibleMember") && body["accessibleMember"].is_array()) {
            for (const Json &member : body["accessibleMember"]) {
                if (member.is_string()) {
                    members.push_back(member);
                }
            }
        }
        settings["members"] = members;
        settings["hasPassword"] = hasPassword;
        settings["password"] = hasPassword ? password : "";
        Json &passwords = s->data()["channelPasswords"];
        if (hasPassword) {
            passwords[channel] = password;
        } else if (passwords.is_object()) {
            passwords.erase(channel);
        }
        (*located.channel)["secret"] = access;
        pushChange(*s, *events, located, channel);
        return Reply::json(envelope(true, true, QStringLiteral("保存成功")));
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/list/v1/area/v1/gapTextSelector"), [](const RecordedRequest &) {
        Json choices = Json::array();
        const std::pair<int, const char *> table[] = {{0, "不限"}, {5, "5秒"}, {30, "30秒"}, {60, "1分钟"}, {300, "5分钟"}, {3600, "1小时"}};
        for (const auto &[seconds, label] : table) {
            choices.push_back(Json{{"id", "gap" + std::to_string(seconds)}, {"seconds", seconds}, {"label", label}});
        }
        return Reply::json(envelope(choices));
    });
}

} // namespace fake_service
