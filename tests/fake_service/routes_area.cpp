#include "fake_service/api_routes.h"
#include "fake_service/routes_area_settings.h"
#include "fake_service/routes_screen_share.h"
#include "fake_service/routes_music_robot.h"
#include "fake_service/routes_area_members.h"

#include <QDateTime>

#include <algorithm>
#include <optional>

#include <cstring>
#include <optional>

namespace fake_service {

namespace {

std::string queryText(const RecordedRequest &request, const char *key)
{
    return request.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).toStdString();
}

std::string bodyText(const RecordedRequest &request, const char *key)
{
    const Json body = request.json();
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

std::string param(const RecordedRequest &request, const char *key)
{
    const std::string fromQuery = queryText(request, key);
    return fromQuery.empty() ? bodyText(request, key) : fromQuery;
}

std::string nextId(FakeService &service)
{
    Json &data = service.data();
    const int id = data["nextId"].get<int>() + 1;
    data["nextId"] = id;
    return std::to_string(id);
}

Json areaInfo(FakeService &service, const std::string &area)
{
    const Json &areas = service.data()["areas"];
    if (!areas.contains(area)) {
        return nullptr;
    }
    Json info = areas[area];
    info["memberCount"] = info["members"].size();
    info.erase("members");
    return info;
}

Json memberEntry(FakeService &service, const std::string &uid, const std::string &owner)
{
    const Json user = service.data()["users"].value(uid, Json::object());
    return Json{{"uid", uid}, {"name", user.value("name", "")}, {"avatar", user.value("avatar", "")},
                {"level", uid == owner ? 16 : 2}, {"online", true}};
}

// "0-49,100-149": the member ranges a page request asks for.
Json membersPage(FakeService &service, const std::string &area, const std::string &offset, const QString &nameFilter)
{
    const Json &record = service.data()["areas"][area];
    Json all = Json::array();
    for (const auto &uid : record["members"]) {
        Json entry = memberEntry(service, uid.get<std::string>(), record["owner"].get<std::string>());
        if (nameFilter.isEmpty() || QString::fromStdString(entry["name"].get<std::string>()).contains(nameFilter)) {
            all.push_back(entry);
        }
    }
    Json members = Json::array();
    for (const QString &range : QString::fromStdString(offset).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = range.split(QLatin1Char('-'));
        if (ends.size() != 2) {
            continue;
        }
        for (int index = ends[0].toInt(); index <= ends[1].toInt() && index < static_cast<int>(all.size()); ++index) {
            Json entry = all[index];
            entry["index"] = index;
            members.push_back(entry);
        }
    }
    return Json{{"total", all.size()}, {"members", members}};
}

Json *findChannel(FakeService &service, const std::string &channelId)
{
    for (auto &[area, groups] : service.data()["channelGroups"].items()) {
        for (auto &group : groups) {
            for (auto &channel : group["channels"]) {
                if (channel["id"] == channelId) {
                    return &channel;
                }
            }
        }
    }
    return nullptr;
}

// An SMS-confirmed owner action: a wrong code is refused with a message; from the third wrong
// code in a row the phone is locked for ten minutes and refusals carry {"endTime"}.
std::optional<Json> refuseSmsCode(FakeService &service, const std::string &phone, const std::string &code)
{
    Json &tries = service.data()["ownerSmsTries"][phone];
    if (!tries.is_object()) {
        tries = Json{{"wrong", 0}, {"lockedUntil", 0}};
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (tries["lockedUntil"].get<qint64>() > now) {
        return envelope(Json{{"endTime", tries["lockedUntil"]}}, false, QStringLiteral("验证码错误次数过多"));
    }
    if (code == kTestSmsCode) {
        tries["wrong"] = 0;
        return std::nullopt;
    }
    const int wrong = tries["wrong"].get<int>() + 1;
    tries["wrong"] = wrong;
    if (wrong >= 3) {
        tries["lockedUntil"] = now + 10 * 60 * 1000;
        return envelope(Json{{"endTime", tries["lockedUntil"]}}, false, QStringLiteral("验证码错误次数过多"));
    }
    return envelope(nullptr, false, QStringLiteral("验证码错误"));
}


// The member level of `uid` in an area as its info answers it.
int areaLevelOf(FakeService &service, const std::string &area, const std::string &uid)
{
    return areaMemberLevel(service, area, uid);
}

// The privilege keys a level holds in the test areas (the area info's list).
bool levelHolds(FakeService &service, int level, const char *key)
{
    const Json keys = privilegeKeysOf(service, level);
    return std::find(keys.begin(), keys.end(), Json(key)) != keys.end();
}

// Moderation is the service's decision: the caller needs the key and a level above the target's.
std::optional<Reply> refuseModeration(FakeService &service, const RecordedRequest &request, const std::string &area,
                                      const std::string &target, const char *key)
{
    const int caller = areaLevelOf(service, area, requestUid(service, request).toStdString());
    if (!levelHolds(service, caller, key) || areaLevelOf(service, area, target) >= caller) {
        return Reply::json(envelope(false, false, QStringLiteral("权限不足，无法操作该成员")));
    }
    return std::nullopt;
}

// Channel and group administration: the caller's role must hold the key.
std::optional<Reply> refuseWithout(FakeService &service, const RecordedRequest &request, const std::string &area,
                                   const char *key, const QString &message)
{
    if (!levelHolds(service, areaLevelOf(service, area, requestUid(service, request).toStdString()), key)) {
        return Reply::json(envelope(nullptr, false, message));
    }
    return std::nullopt;
}

} // namespace

void installAreaRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    const QString base = QStringLiteral("/client/v1/area/v1");

    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/detail/v1/info"), [s](const RecordedRequest &r) {
        const Json info = areaInfo(*s, queryText(r, "area"));
        return Reply::json(info.is_null() ? envelope(nullptr, false, QStringLiteral("区域不存在")) : envelope(info));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/detail/v1/channels"), [s](const RecordedRequest &r) {
        const Json &groups = s->data()["channelGroups"];
        const std::string area = queryText(r, "area");
        return Reply::json(envelope(groups.contains(area) ? groups[area] : Json::array()));
    });
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/join"), [s](const RecordedRequest &r) {
        const std::string area = bodyText(r, "area");
        const std::string uid = requestUid(*s, r).toStdString();
        Json &areas = s->data()["areas"];
        if (!areas.contains(area)) {
            return Reply::json(envelope(false, false, QStringLiteral("区域不存在")));
        }
        Json &members = areas[area]["members"];
        if (std::find(members.begin(), members.end(), uid) == members.end()) {
            members.push_back(uid);
            s->data()["joined"][uid].push_back(area);
        }
        return Reply::json(envelope(true, true, QStringLiteral("加入成功")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/enter"), [s](const RecordedRequest &r) {
        Json info = areaInfo(*s, param(r, "area"));
        // A visitor who is no member is told so, and the client joins before it enters.
        if (info.is_object()) {
            const Json &members = s->data()["areas"][param(r, "area")]["members"];
            info["joined"] = std::find(members.begin(), members.end(), Json(requestUid(*s, r).toStdString())) != members.end();
        }
        return Reply::json(info.is_null() ? envelope(nullptr, false, QStringLiteral("区域不存在")) : envelope(info));
    });
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/areaSettings/v1/editAreaName"), [s](const RecordedRequest &r) {
        Json &areas = s->data()["areas"];
        const std::string area = bodyText(r, "area");
        if (!areas.contains(area)) {
            return Reply::json(envelope(false, false, QStringLiteral("区域不存在")));
        }
        areas[area]["name"] = bodyText(r, "name");
        areas[area]["renames"] = areas[area].value("renames", 0) + 1;
        return Reply::json(envelope(true, true, QStringLiteral("修改成功")));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/nameCount"), [s](const RecordedRequest &r) {
        const Json &areas = s->data()["areas"];
        const std::string area = queryText(r, "area");
        if (!areas.contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        return Reply::json(envelope(std::max(0, 5 - areas[area].value("renames", 0))));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/delete"), [s](const RecordedRequest &r) {
        Json &areas = s->data()["areas"];
        const std::string area = queryText(r, "area");
        if (const auto refused = refuseSmsCode(*s, queryText(r, "phone"), queryText(r, "code"))) {
            return Reply::json(*refused);
        }
        if (!areas.contains(area)) {
            return Reply::json(envelope(false, false, QStringLiteral("区域不存在")));
        }
        if (areas[area]["owner"] != requestUid(*s, r).toStdString()) {
            return Reply::json(envelope(false, false, QStringLiteral("只有域主可以删除域")));
        }
        areas.erase(area);
        s->data()["channelGroups"].erase(area);
        for (auto &[uid, joined] : s->data()["joined"].items()) {
            joined.erase(std::remove(joined.begin(), joined.end(), Json(area)), joined.end());
        }
        return Reply::json(envelope(true, true, QStringLiteral("删除成功")));
    });
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/transfer"), [s](const RecordedRequest &r) {
        Json &areas = s->data()["areas"];
        const std::string area = bodyText(r, "area");
        const std::string target = bodyText(r, "target");
        if (const auto refused = refuseSmsCode(*s, bodyText(r, "phone"), bodyText(r, "code"))) {
            return Reply::json(*refused);
        }
        if (!areas.contains(area)) {
            return Reply::json(envelope(false, false, QStringLiteral("区域不存在")));
        }
        Json &record = areas[area];
        if (record["owner"] != requestUid(*s, r).toStdString()) {
            return Reply::json(envelope(false, false, QStringLiteral("只有域主可以转让域")));
        }
        const Json &members = record["members"];
        if (target.empty() || std::find(members.begin(), members.end(), Json(target)) == members.end()) {
            return Reply::json(envelope(false, false, QStringLiteral("转让对象不是域成员")));
        }
        // The former owner stays as a senior administrator.
        setAreaMemberLevel(*s, area, record["owner"].get<std::string>(), 8);
        record["owner"] = target;
        setAreaMemberLevel(*s, area, target, 16);
        return Reply::json(envelope(true, true, QStringLiteral("转让成功")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/channel/v1/enter"), [s](const RecordedRequest &r) {
        const std::string channel = param(r, "channel");
        const Json &passwords = s->data()["channelPasswords"];
        if (passwords.contains(channel) && passwords[channel] != bodyText(r, "password")) {
            return Reply::json(envelope(false, false, QStringLiteral("频道密码错误")));
        }
        if (param(r, "type") == "VOICE") {
            Json &members = s->data()["voiceMembers"][channel];
            const std::string uid = requestUid(*s, r).toStdString();
            if (std::find(members.begin(), members.end(), uid) == members.end()) {
                members.push_back(uid);
            }
        }
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/channel/v1/info"), [s](const RecordedRequest &r) {
        const Json *channel = findChannel(*s, queryText(r, "channel"));
        if (channel == nullptr) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("频道不存在")));
        }
        return Reply::json(envelope(Json{{"type", (*channel)["type"]}, {"name", (*channel)["name"]},
                                         {"secret", (*channel)["secret"]}, {"textGapSecond", 0},
                                         {"maxMember", nullptr}, {"disableText", Json::array()},
                                         {"disableVoice", Json::array()}}));
    });
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/channel/v1/create"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string area = bodyText(r, "area");
        if (const auto refused = refuseWithout(*s, r, area, "MANAGE_CHANNEL", QStringLiteral("没有管理频道的权限"))) {
            return *refused;
        }
        Json &groups = s->data()["channelGroups"][area];
        if (!groups.is_array() || groups.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        const std::string id = "c" + nextId(*s);
        Json channel{{"type", body.value("type", "TEXT")}, {"secret", false}, {"id", id},
                     {"name", body.value("name", "")}, {"tag", "COMMON"},
                     {"settings", {{"maxMember", body.value("maxMember", Json())}, {"textGapSecond", 0},
                                  {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}};
        Json *target = &groups[0];
        for (auto &group : groups) {
            if (group["id"] == body.value("group", "")) {
                target = &group;
            }
        }
        (*target)["channels"].push_back(channel);
        return Reply::json(envelope(channel, true, QStringLiteral("创建成功")));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/channel/v1/delete"), [s](const RecordedRequest &r) {
        const std::string channel = queryText(r, "channel");
        Json &groups = s->data()["channelGroups"][queryText(r, "area")];
        bool removed = false;
        for (auto &group : groups) {
            Json &channels = group["channels"];
            for (auto it = channels.begin(); it != channels.end(); ++it) {
                if ((*it)["id"] == channel) {
                    channels.erase(it);
                    removed = true;
                    break;
                }
            }
        }
        return Reply::json(envelope(removed, removed, removed ? QStringLiteral("删除成功") : QStringLiteral("频道不存在")));
    });
    // Group delete: the group's channels move to the end of the first remaining group.
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/group/v1/delete"), [s](const RecordedRequest &r) {
        Json &groups = s->data()["channelGroups"][queryText(r, "area")];
        const std::string id = queryText(r, "id");
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            if ((*it)["id"] == id) {
                const Json moved = (*it)["channels"];
                groups.erase(it);
                if (!groups.empty()) {
                    for (const auto &channel : moved) {
                        groups[0]["channels"].push_back(channel);
                    }
                }
                return Reply::json(envelope(true, true, QStringLiteral("删除成功")));
            }
        }
        return Reply::json(envelope(false, false, QStringLiteral("分组不存在")));
    });
    // Channel copy: a new channel at the end of the source's group, with the source's
    // settings, access and password; the data is the new id.
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/channel/v1/copy"), [s](const RecordedRequest &r) {
        const std::string area = bodyText(r, "area");
        if (const auto refused = refuseWithout(*s, r, area, "MANAGE_CHANNEL", QStringLiteral("没有管理频道的权限"))) {
            return *refused;
        }
        const std::string source = bodyText(r, "channel");
        const std::string name = bodyText(r, "name");
        if (name.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("频道名称不能为空")));
        }
        Json &groups = s->data()["channelGroups"][area];
        if (!groups.is_array()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        for (auto &group : groups) {
            Json &channels = group["channels"];
            for (auto it = channels.begin(); it != channels.end(); ++it) {
                if ((*it)["id"] != source) {
                    continue;
                }
                Json copy = *it;
                const std::string id = "c" + nextId(*s);
                copy["id"] = id;
                copy["name"] = name;
                if (copy.value("tag", "") == "HOME_PAGE") {
                    copy["tag"] = "COMMON";
                }
                Json &passwords = s->data()["channelPasswords"];
                if (passwords.contains(source)) {
                    passwords[id] = passwords[source];
                }
                channels.push_back(copy);
                return Reply::json(envelope(id, true, QStringLiteral("复制成功")));
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("频道不存在")));
    });
    // Group create: a new empty group at the end; the data is its id.
    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/group/v1/create"), [s](const RecordedRequest &r) {
        const std::string area = bodyText(r, "area");
        if (const auto refused = refuseWithout(*s, r, area, "MANAGE_GROUP", QStringLiteral("没有管理分类的权限"))) {
            return *refused;
        }
        const std::string name = bodyText(r, "name");
        Json &groups = s->data()["channelGroups"][area];
        if (!groups.is_array() || name.empty()) {
            return Reply::json(envelope(nullptr, false, groups.is_array() ? QStringLiteral("分类名称不能为空")
                                                                          : QStringLiteral("区域不存在")));
        }
        const std::string id = "g" + nextId(*s);
        groups.push_back(Json{{"id", id}, {"name", name}, {"channels", Json::array()}});
        return Reply::json(envelope(id, true, QStringLiteral("创建成功")));
    });
    // Group rename.
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/group/v1/change"), [s](const RecordedRequest &r) {
        const std::string area = bodyText(r, "area");
        if (const auto refused = refuseWithout(*s, r, area, "MANAGE_GROUP", QStringLiteral("没有管理分类的权限"))) {
            return *refused;
        }
        const std::string name = bodyText(r, "name");
        const std::string id = bodyText(r, "id");
        Json &groups = s->data()["channelGroups"][area];
        if (groups.is_array() && !name.empty()) {
            for (auto &group : groups) {
                if (group["id"] == id) {
                    group["name"] = name;
                    return Reply::json(envelope(true, true, QStringLiteral("修改成功")));
                }
            }
        }
        return Reply::json(envelope(false, false, name.empty() ? QStringLiteral("分类名称不能为空") : QStringLiteral("分组不存在")));
    });
    // Channel drag: the group's channels become exactly the listed ones, in that order.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/area/v2/channel/drag"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        Json &groups = s->data()["channelGroups"][bodyText(r, "area")];
        const std::string target = bodyText(r, "group");
        const Json order = body.value("channels", Json::array());
        Json *destination = nullptr;
        Json pool = Json::object();
        for (auto &group : groups) {
            if (group["id"] == target) {
                destination = &group;
            }
            Json kept = Json::array();
            for (const auto &channel : group["channels"]) {
                const bool listed = std::find(order.begin(), order.end(), channel["id"]) != order.end();
                (listed ? pool[channel["id"].get<std::string>()] : kept.emplace_back()) = channel;
            }
            group["channels"] = kept;
        }
        if (destination == nullptr) {
            return Reply::json(envelope(false, false, QStringLiteral("分组不存在")));
        }
        Json ordered = Json::array();
        for (const auto &id : order) {
            if (id.is_string() && pool.contains(id.get<std::string>())) {
                ordered.push_back(pool[id.get<std::string>()]);
            }
        }
        for (const auto &channel : (*destination)["channels"]) {
            ordered.push_back(channel);
        }
        (*destination)["channels"] = ordered;
        return Reply::json(envelope(true));
    });
    // Group drag: the target group goes directly after `before`.
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/group/v1/drag"), [s](const RecordedRequest &r) {
        Json &groups = s->data()["channelGroups"][param(r, "area")];
        const std::string target = param(r, "target");
        const std::string before = param(r, "before");
        auto dragged = std::find_if(groups.begin(), groups.end(), [&](const Json &g) { return g["id"] == target; });
        if (dragged == groups.end() || target == before) {
            return Reply::json(envelope(false, false, QStringLiteral("分组不存在")));
        }
        const Json moved = *dragged;
        groups.erase(dragged);
        auto after = std::find_if(groups.begin(), groups.end(), [&](const Json &g) { return g["id"] == before; });
        groups.insert(after == groups.end() ? groups.end() : after + 1, moved);
        return Reply::json(envelope(true));
    });
    // Voice members: one member to another channel, or every member of a channel.
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/member/v1/dragInto"), [s](const RecordedRequest &r) {
        if (auto refused = refuseModeration(*s, r, param(r, "area"), param(r, "target"), "MOVE_MEMBER")) {
            return *refused;
        }
        Json &voice = s->data()["voiceMembers"];
        const Json target(param(r, "target"));
        Json &from = voice[param(r, "channel")];
        if (!from.is_array() || std::find(from.begin(), from.end(), target) == from.end()) {
            return Reply::json(envelope(false, false, QStringLiteral("成员不在频道中")));
        }
        from.erase(std::remove(from.begin(), from.end(), target), from.end());
        voice[param(r, "toChannel")].push_back(target);
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/member/v1/moveLowerLevel"), [s](const RecordedRequest &r) {
        Json &voice = s->data()["voiceMembers"];
        Json moved = voice.value(param(r, "channel"), Json::array());
        voice[param(r, "channel")] = Json::array();
        for (const auto &uid : moved) {
            voice[param(r, "toChannel")].push_back(uid);
        }
        return Reply::json(envelope(moved));
    });
    // Area ban: the member leaves the area and may not come back.
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/block"), [s](const RecordedRequest &r) {
        const std::string area = param(r, "area");
        const std::string target = param(r, "target");
        if (auto refused = refuseModeration(*s, r, area, target, "BLOCK_MEMBER")) {
            return *refused;
        }
        Json &members = s->data()["areas"][area]["members"];
        if (members.is_array()) {
            members.erase(std::remove(members.begin(), members.end(), Json(target)), members.end());
        }
        // A banned member loses the role too.
        Json &levels = s->data()["areas"][area]["levels"];
        if (levels.is_object()) {
            levels.erase(target);
        }
        s->data()["areaBlocks"][area].push_back(target);
        return Reply::json(envelope(true));
    });
    // Role change: only to a role below the caller's own level.
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/member/v1/updateMemberRole"), [s](const RecordedRequest &r) {
        const std::string area = param(r, "area");
        const std::string target = param(r, "target");
        if (auto refused = refuseModeration(*s, r, area, target, "MANAGE_ROLE_MEMBER")) {
            return *refused;
        }
        const std::string role = param(r, "role");
        Json &record = s->data()["areas"][area];
        Json admins = record.value("admins", Json::array());
        admins.erase(std::remove(admins.begin(), admins.end(), Json(target)), admins.end());
        if (role == "admin") {
            admins.push_back(target);
        } else if (role != "member") {
            return Reply::json(envelope(false, false, QStringLiteral("身份组无效")));
        }
        record["admins"] = admins;
        return Reply::json(envelope(true));
    });
    // Mutes: kept per area and member until recovered; the end is now plus the chosen duration.
    auto mute = [s](const RecordedRequest &r, const char *selector, const char *field) {
        const char *key = std::strcmp(field, "disableTextTo") == 0 ? "DISABLE_TEXT" : "DISABLE_VOICE";
        if (auto refused = refuseModeration(*s, r, param(r, "area"), param(r, "target"), key)) {
            return *refused;
        }
        const std::string interval = param(r, "intervalId");
        for (const auto &choice : s->data()[selector]) {
            if (choice["id"] == interval) {
                s->data()["memberStates"][param(r, "area")][param(r, "target")][field] =
                    QDateTime::currentMSecsSinceEpoch() + choice["seconds"].get<qint64>() * 1000;
                return Reply::json(envelope(true));
            }
        }
        return Reply::json(envelope(false, false, QStringLiteral("时长无效")));
    };
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/member/v1/disableText"),
              [mute](const RecordedRequest &r) { return mute(r, "disableTextSelector", "disableTextTo"); });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/member/v1/disableVoice"),
              [mute](const RecordedRequest &r) { return mute(r, "disableVoiceSelector", "disableVoiceTo"); });
    auto recover = [s](const RecordedRequest &r, const char *field) {
        const char *key = std::strcmp(field, "disableTextTo") == 0 ? "DISABLE_TEXT" : "DISABLE_VOICE";
        if (auto refused = refuseModeration(*s, r, param(r, "area"), param(r, "target"), key)) {
            return *refused;
        }
        Json &states = s->data()["memberStates"][param(r, "area")];
        if (states.contains(param(r, "target"))) {
            states[param(r, "target")].erase(field);
        }
        return Reply::json(envelope(true));
    };
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/member/v1/recoverText"),
              [recover](const RecordedRequest &r) { return recover(r, "disableTextTo"); });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/member/v1/recoverVoice"),
              [recover](const RecordedRequest &r) { return recover(r, "disableVoiceTo"); });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/member/v1/checkMemberState"), [s](const RecordedRequest &r) {
        const Json &states = s->data()["memberStates"];
        const std::string area = queryText(r, "area");
        const std::string target = queryText(r, "target");
        const bool known = states.contains(area) && states[area].contains(target);
        return Reply::json(envelope(known ? states[area][target] : Json::object()));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/list/v1/area/v1/disableTextSelector"),
              [s](const RecordedRequest &) { return Reply::json(envelope(s->data()["disableTextSelector"])); });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/list/v1/area/v1/disableVoiceSelector"),
              [s](const RecordedRequest &) { return Reply::json(envelope(s->data()["disableVoiceSelector"])); });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/area/v2/members"), [s](const RecordedRequest &r) {
        const std::string area = queryText(r, "area");
        if (!s->data()["areas"].contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        return Reply::json(envelope(membersPage(*s, area, queryText(r, "offset"), {})));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/area/v2/searchMembers"), [s](const RecordedRequest &r) {
        const std::string area = queryText(r, "area");
        if (!s->data()["areas"].contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        return Reply::json(envelope(membersPage(*s, area, queryText(r, "offset"),
                                                QString::fromStdString(queryText(r, "memberName")))));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/area/v2/channel/members"), [s](const RecordedRequest &r) {
        const Json &voice = s->data()["voiceMembers"];
        const std::string channel = queryText(r, "channel");
        Json list = Json::array();
        if (voice.contains(channel)) {
            for (const auto &uid : voice[channel]) {
                Json row = memberEntry(*s, uid.get<std::string>(), "");
                if (uid == kClientMusicRobotId) {
                    row["isBot"] = true;
                    row["botType"] = "CLIENT_MUSIC_ROBOT";
                    row["name"] = "clientMusic bot";
                }
                addScreenShareState(*s, channel, uid.get<std::string>(), row);
                list.push_back(row);
            }
        }
        return Reply::json(envelope(list));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/member/v1/removeFromChannel"), [s](const RecordedRequest &r) {
        // Leaving a voice channel is the same request with oneself as the target.
        const bool leaving = queryText(r, "target") == requestUid(*s, r).toStdString();
        if (auto refused = leaving ? std::nullopt
                                   : refuseModeration(*s, r, queryText(r, "area"), queryText(r, "target"), "MOVE_VOICE")) {
            return *refused;
        }
        Json &members = s->data()["voiceMembers"][queryText(r, "channel")];
        if (members.is_array()) {
            members.erase(std::remove(members.begin(), members.end(), Json(queryText(r, "target"))), members.end());
        }
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/find"), [s](const RecordedRequest &r) {
        const std::string code = queryText(r, "code");
        for (const auto &[id, area] : s->data()["areas"].items()) {
            if (area["code"] == code) {
                return Reply::json(envelope(areaInfo(*s, id)));
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("邀请码无效")));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/quit"), [s](const RecordedRequest &r) {
        const std::string area = queryText(r, "area");
        const std::string uid = requestUid(*s, r).toStdString();
        if (!s->data()["areas"].contains(area)) {
            return Reply::json(envelope(false, false, QStringLiteral("区域不存在")));
        }
        if (s->data()["areas"][area].value("owner", "") == uid) {
            return Reply::json(envelope(false, false, QStringLiteral("域主不能退出域")));
        }
        Json &members = s->data()["areas"][area]["members"];
        members.erase(std::remove(members.begin(), members.end(), Json(uid)), members.end());
        Json &joined = s->data()["joined"][uid];
        if (joined.is_array()) {
            joined.erase(std::remove(joined.begin(), joined.end(), Json(area)), joined.end());
        }
        return Reply::json(envelope(true, true, QStringLiteral("已退出")));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/home/v1/visitArea"), [s](const RecordedRequest &r) {
        const Json &joined = s->data()["joined"][requestUid(*s, r).toStdString()];
        return Reply::json(envelope(Json{{"area", joined.is_array() && !joined.empty() ? joined[0] : Json("")}}));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/userSubscribeArea/v1/list"), [s](const RecordedRequest &r) {
        Json list = Json::array();
        const Json &joined = s->data()["joined"][requestUid(*s, r).toStdString()];
        if (joined.is_array()) {
            for (const auto &area : joined) {
                Json info = areaInfo(*s, area.get<std::string>());
                if (!info.is_null()) {
                    info["id"] = info["area"];
                    info["level"] = areaMemberLevel(*s, area.get<std::string>(), requestUid(*s, r).toStdString());
                    list.push_back(info);
                }
            }
        }
        return Reply::json(envelope(list));
    });
    // The new order is kept for the user; ids the user has not joined are dropped, joined areas
    // the order leaves out go last.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/userSubscribeArea/v1/sortChange"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        Json &joined = s->data()["joined"][requestUid(*s, r).toStdString()];
        if (!body.is_object() || !body.contains("areas") || !body["areas"].is_array() || !joined.is_array()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        Json order = Json::array();
        for (const auto &id : body["areas"]) {
            if (id.is_string() && std::find(joined.begin(), joined.end(), id) != joined.end()
                && std::find(order.begin(), order.end(), id) == order.end()) {
                order.push_back(id);
            }
        }
        for (const auto &id : joined) {
            if (std::find(order.begin(), order.end(), id) == order.end()) {
                order.push_back(id);
            }
        }
        joined = order;
        return Reply::json(envelope(true));
    });
    // An invitation link: the area's own code for the whole area, else a code of 11 letters and
    // digits minted for the channel (kept in "inviteCodes", so "/invite/v1/codeDetail" knows it).
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/invite/v1/inviteLink"), [s](const RecordedRequest &r) {
        const std::string areaId = queryText(r, "area");
        const std::string channelId = queryText(r, "channel");
        const Json &areas = s->data()["areas"];
        if (!areas.contains(areaId)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        std::string code = areas[areaId].value("code", "");
        if (!channelId.empty()) {
            const Json *channel = findChannel(*s, channelId);
            if (channel == nullptr) {
                return Reply::json(envelope(nullptr, false, QStringLiteral("频道不存在")));
            }
            Json &minted = s->data()["inviteCodes"];
            if (!minted.is_object()) {
                minted = Json::object();
            }
            code.clear();
            for (const auto &[known, target] : minted.items()) {
                if (target.value("area", "") == areaId && target.value("channel", "") == channelId) {
                    code = known;
                }
            }
            if (code.empty()) {
                const std::string digits = std::to_string(10000000 + minted.size());
                code = "CH" + digits.substr(digits.size() - 8) + "X";
                minted[code] = Json{{"area", areaId}, {"channel", channelId}};
            }
        }
        if (code.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("邀请链接生成失败")));
        }
        return Reply::json(envelope(Json{{"url", "https://wendro.invalid/i/" + code}}));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/invite/v1/codeDetail"), [s](const RecordedRequest &r) {
        const std::string code = queryText(r, "code");
        const Json &minted = s->data()["inviteCodes"];
        if (minted.is_object() && minted.contains(code)) {
            const std::string areaId = minted[code].value("area", "");
            const std::string channelId = minted[code].value("channel", "");
            const Json &area = s->data()["areas"][areaId];
            const Json *channel = findChannel(*s, channelId);
            if (area.is_object() && channel != nullptr) {
                Json info = areaInfo(*s, areaId);
                info["status"] = "INVITE_NORMAL";
                info["inviteUid"] = area.value("owner", "");
                info["area"] = areaId;
                info["areaName"] = area.value("name", "");
                info["areaAvatar"] = area.value("avatar", "");
                info["channel"] = channelId;
                info["channelName"] = channel->value("name", "");
                info["channelType"] = channel->value("type", "") == "VOICE" ? "VOICE" : "TEXT";
                return Reply::json(envelope(info));
            }
        }
        // "OLD999" stands for a code whose invitation has run out.
        const bool expired = code == "OLD999";
        for (const auto &[id, area] : s->data()["areas"].items()) {
            if (area["code"] == code || (expired && area.value("owner", "") == "10001")) {
                Json info = areaInfo(*s, id);
                info["status"] = expired ? "INVITE_EXPIRE" : "INVITE_NORMAL";
                info["inviteUid"] = area.value("owner", "");
                info["area"] = id;
                info["areaName"] = area.value("name", "");
                info["areaAvatar"] = area.value("avatar", "");
                info["channel"] = "";
                info["channelName"] = "";
                info["channelType"] = "";
                return Reply::json(envelope(info));
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("邀请码无效")));
    });
    // A token for the caller's invitation to an area (and channel, when named), which
    // "tokenDetail" resolves; none for an area the service does not know.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/invite/v1/token"), [s](const RecordedRequest &r) {
        const std::string area = queryText(r, "area");
        const std::string channel = queryText(r, "channel");
        const std::string uid = requestUid(*s, r).toStdString();
        if (!s->data()["areas"].contains(area) || uid.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        const std::string token = "TK" + area + (channel.empty() ? "" : "-" + channel) + "-" + uid;
        s->data()["inviteTokens"][token] = Json{{"area", area}, {"channel", channel}, {"inviter", uid}};
        return Reply::json(envelope(Json{{"token", token}}));
    });
    // An invitation token of the seed names an area by its code and invites to its first text
    // channel "c1"; the owner invites, or the member whose uid follows the code after "_"
    // ("ABC123_10002"). "OLD999" is a token whose invitation has run out.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/invite/v1/tokenDetail"), [s](const RecordedRequest &r) {
        std::string token = queryText(r, "token");
        if (const Json &made = s->data()["inviteTokens"]; made.is_object() && made.contains(token)) {
            const std::string id = made[token].value("area", "");
            const std::string channelId = made[token].value("channel", "");
            Json info = areaInfo(*s, id);
            const Json *channel = channelId.empty() ? nullptr : findChannel(*s, channelId);
            info["status"] = "INVITE_NORMAL";
            info["inviteUid"] = made[token].value("inviter", "");
            info["area"] = id;
            info["areaName"] = s->data()["areas"][id].value("name", "");
            info["areaAvatar"] = s->data()["areas"][id].value("avatar", "");
            info["channel"] = channel ? channelId : "";
            info["channelName"] = channel ? channel->value("name", "") : "";
            info["channelType"] = channel ? channel->value("type", "") : "";
            return Reply::json(envelope(info));
        }
        std::string inviter;
        if (const auto cut = token.find('_'); cut != std::string::npos) {
            inviter = token.substr(cut + 1);
            token.resize(cut);
        }
        const bool expired = token == "OLD999";
        for (const auto &[id, area] : s->data()["areas"].items()) {
            if (area["code"] == token || (expired && area.value("owner", "") == "10001")) {
                Json info = areaInfo(*s, id);
                const Json *channel = findChannel(*s, "c1");
                info["status"] = expired ? "INVITE_EXPIRE" : "INVITE_NORMAL";
                info["inviteUid"] = inviter.empty() ? area.value("owner", "") : inviter;
                info["area"] = id;
                info["areaName"] = area.value("name", "");
                info["areaAvatar"] = area.value("avatar", "");
                info["channel"] = channel ? "c1" : "";
                info["channelName"] = channel ? channel->value("name", "") : "";
                info["channelType"] = channel ? "TEXT" : "";
                return Reply::json(envelope(info));
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("邀请已失效")));
    });

    // The mention picker's search: the area's members, then its extra named people, whose name
    // contains "name" (any case), at most "pageSize" (20 by default).
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/searchAreaMember"), [s](const RecordedRequest &r) {
        const std::string area = queryText(r, "area");
        if (!s->data()["areas"].contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        const QString name = QString::fromStdString(queryText(r, "name"));
        const std::string sizeText = queryText(r, "pageSize");
        const int pageSize = sizeText.empty() ? 20 : std::clamp(QString::fromStdString(sizeText).toInt(), 0, 100);
        Json uids = s->data()["areas"][area]["members"];
        const Json &extra = s->data()["mentionMembers"];
        if (extra.is_object() && extra.contains(area)) {
            for (const auto &uid : extra[area]) {
                uids.push_back(uid);
            }
        }
        const std::string owner = s->data()["areas"][area].value("owner", "");
        Json list = Json::array();
        for (const auto &uid : uids) {
            if (static_cast<int>(list.size()) >= pageSize) {
                break;
            }
            Json entry = memberEntry(*s, uid.get<std::string>(), owner);
            if (name.isEmpty() || QString::fromStdString(entry["name"].get<std::string>()).contains(name, Qt::CaseInsensitive)) {
                list.push_back(entry);
            }
        }
        return Reply::json(envelope(list));
    });
}

} // namespace fake_service
