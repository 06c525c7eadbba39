#include "fake_service/routes_area_admin.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/routes_area_settings.h"

#include <QString>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace fake_service {

namespace {

// The level a role id of the area stands for; 0 for an unknown id.
int levelOfRoleId(FakeService &service, const std::string &area, const std::string &role)
{
    for (const auto &entry : areaRolesOf(service, area)) {
        if (entry["role"] == role) {
            return entry["level"].get<int>();
        }
    }
    return 0;
}

bool holdsKey(FakeService &service, int level, const char *key)
{
    const Json keys = privilegeKeysOf(service, level);
    return std::find(keys.begin(), keys.end(), Json(key)) != keys.end();
}

// The ban routes' check: "BLOCK_MEMBER" and, with a target, a level above the target's.
bool mayManageBans(FakeService &service, const RecordedRequest &request, const std::string &area,
                   const std::string &target = {})
{
    const int caller = areaMemberLevel(service, area, requestUid(service, request).toStdString());
    return holdsKey(service, caller, "BLOCK_MEMBER") && (target.empty() || areaMemberLevel(service, area, target) < caller);
}

} // namespace

void installAreaAdminRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    const QString base = QStringLiteral("/client/v1/area/v1");

    safeRoute(service, QStringLiteral("POST"), base + QStringLiteral("/areaSettings/v1/searchAreaMember"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string area = requestText(r, "area");
        Json &data = s->data();
        if (!data["areas"].contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        const QString name = QString::fromStdString(requestText(r, "name"));
        std::set<int> levels;
        if (body.is_object() && body.contains("roles") && body["roles"].is_array()) {
            for (const auto &role : body["roles"]) {
                if (role.is_string()) {
                    levels.insert(levelOfRoleId(*s, area, role.get<std::string>()));
                }
            }
        }
        // Indexed once: the objects look keys up one by one.
        std::unordered_map<std::string, std::string> names;
        for (const auto &[uid, user] : data["users"].items()) {
            names.emplace(uid, user.value("name", ""));
        }
        const Json &record = data["areas"][area];
        std::unordered_map<std::string, int> stored;
        if (record.contains("levels") && record["levels"].is_object()) {
            for (const auto &[uid, level] : record["levels"].items()) {
                stored.emplace(uid, level.get<int>());
            }
        }
        const std::string owner = record.value("owner", "");
        Json list = Json::array();
        for (const auto &member : record.value("members", Json::array())) {
            if (!member.is_string()) {
                continue;
            }
            const std::string uid = member.get<std::string>();
            const auto named = names.find(uid);
            const QString userName = QString::fromStdString(named == names.end() ? std::string() : named->second);
            const auto found = stored.find(uid);
            const int level = found != stored.end() ? found->second : uid == owner ? 16 : 2;
            if ((!name.isEmpty() && !userName.contains(name, Qt::CaseInsensitive)) || (!levels.empty() && !levels.contains(level))) {
                continue;
            }
            list.push_back(Json{{"person", uid}, {"level", level}, {"online", false}});
        }
        return Reply::json(envelope(list));
    });

    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/areaSettings/v1/blocks"), [s](const RecordedRequest &r) {
        const std::string area = requestText(r, "area");
        if (!mayManageBans(*s, r, area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("权限不足")));
        }
        const QString name = QString::fromStdString(requestText(r, "name"));
        Json &data = s->data();
        Json list = Json::array();
        const Json blocked = data["areaBlocks"].value(area, Json::array());
        for (const auto &uid : blocked) {
            if (!uid.is_string()) {
                continue;
            }
            const Json user = data["users"].value(uid.get<std::string>(), Json::object());
            const QString userName = QString::fromStdString(user.value("name", ""));
            if (!name.isEmpty() && !userName.contains(name, Qt::CaseInsensitive)) {
                continue;
            }
            list.push_back(Json{{"uid", uid}, {"name", user.value("name", "")}, {"avatar", user.value("avatar", "")},
                                {"role", user.value("role", "")}, {"type", user.value("type", "")}});
        }
        return Reply::json(envelope(list));
    });

    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/unblock"), [s](const RecordedRequest &r) {
        const std::string area = requestText(r, "area");
        const std::string target = requestText(r, "target");
        if (!mayManageBans(*s, r, area, target)) {
            return Reply::json(envelope(false, false, QStringLiteral("权限不足，无法操作该成员")));
        }
        Json &blocked = s->data()["areaBlocks"][area];
        if (!blocked.is_array() || std::find(blocked.begin(), blocked.end(), Json(target)) == blocked.end()) {
            return Reply::json(envelope(false, false, QStringLiteral("该成员未被封禁")));
        }
        blocked.erase(std::remove(blocked.begin(), blocked.end(), Json(target)), blocked.end());
        return Reply::json(envelope(true, true, QStringLiteral("已解除封禁")));
    });
}

} // namespace fake_service
