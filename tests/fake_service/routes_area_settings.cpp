#include "fake_service/routes_area_settings.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_area_members.h"
#include "fake_service/socket_behaviour.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace fake_service {

namespace {

constexpr int kPrivilegeChangedEvent = 14;

struct Privilege {
    const char *id;
    const char *key;
    const char *name;
    const char *note;
    const char *category;
};

const std::array<Privilege, 13> kCatalogue{{
    {"p1", "MANAGE_CHANNEL", "管理频道", "创建、编辑和删除频道", "AREA"},
    {"p2", "MANAGE_GROUP", "管理分类", "创建、编辑和删除频道分类", "AREA"},
    {"p3", "ORGANIZE_LOTTERY", "发起抽奖", "在文字频道发起抽奖", "AREA"},
    {"p4", "BLOCK_MEMBER", "封禁成员", "将成员移出并禁止其再次加入", "MEMBER"},
    {"p5", "DISABLE_TEXT", "禁言", "禁止成员在文字频道发言", "MEMBER"},
    {"p6", "DISABLE_VOICE", "禁麦", "禁止成员在语音频道说话", "MEMBER"},
    {"p7", "MANAGE_ROLE_MEMBER", "管理身份组成员", "更改更低身份组成员的身份", "MEMBER"},
    {"p8", "MOVE_MEMBER", "移动成员", "将成员移到其他语音频道", "MEMBER"},
    {"p9", "MOVE_VOICE", "移出语音", "将成员移出语音频道", "MEMBER"},
    {"p10", "IMPORTANT_MESSAGE", "发送重要消息", "发送标为重要的消息", "MESSAGE"},
    {"p11", "MENTION_ALL", "提及全体成员", "在消息中@全体成员", "MESSAGE"},
    {"p12", "RECALL_MESSAGE", "撤回消息", "撤回其他成员的消息", "MESSAGE"},
    {"p13", "TOP_MESSAGE", "置顶消息", "置顶和取消置顶消息", "MESSAGE"},
}};

// The role of an id among the area roles, with its level; level 0 for an unknown role.
int levelOfRole(const std::string &role)
{
    for (const Json &entry : areaRolesList()) {
        if (entry["role"] == role) {
            return entry["level"].get<int>();
        }
    }
    return 0;
}

std::string roleOfLevel(int level)
{
    for (const Json &entry : areaRolesList()) {
        if (entry["level"] == level) {
            return entry["role"].get<std::string>();
        }
    }
    return {};
}

// A role's active items; until the owner saves them, the items of the level's keys.
Json &activeOf(FakeService &service, const std::string &role)
{
    Json &active = service.data()["rolePrivileges"][role];
    if (!active.is_array()) {
        active = Json::array();
        const Json keys = levelPrivilegeKeys(levelOfRole(role));
        for (const Privilege &privilege : kCatalogue) {
            if (std::find(keys.begin(), keys.end(), Json(privilege.key)) != keys.end()) {
                active.push_back(privilege.id);
            }
        }
    }
    return active;
}

bool isOwner(FakeService &service, const RecordedRequest &request, const std::string &area)
{
    const Json &areas = service.data()["areas"];
    return areas.contains(area) && areas[area].value("owner", "") == requestUid(service, request).toStdString();
}

// A refusal carries no data, so whatever kind the route answers the message still reads.
Reply refused(const QString &message)
{
    return Reply::json(envelope(nullptr, false, message));
}

} // namespace

Json areaRolesOf(FakeService &service, const std::string &area)
{
    Json roles = areaRolesList();
    const Json &names = service.data()["roleNames"];
    for (Json &role : roles) {
        const std::string id = role["role"].get<std::string>();
        if (names.contains(area) && names[area].contains(id)) {
            role["name"] = names[area][id];
        }
    }
    return roles;
}

Json privilegeKeysOf(FakeService &service, int level)
{
    Json keys = Json::array();
    const std::string role = roleOfLevel(level);
    if (role.empty()) {
        return keys;
    }
    const Json &active = activeOf(service, role);
    for (const Privilege &privilege : kCatalogue) {
        if (std::find(active.begin(), active.end(), Json(privilege.id)) != active.end()) {
            keys.push_back(privilege.key);
        }
    }
    return keys;
}

void installAreaSettingRoutes(FakeService &service, SocketBehaviour &socket)
{
    seedApiData(service);
    FakeService *s = &service;
    SocketBehaviour *events = &socket;
    Json &users = service.data()["users"];
    if (users.contains("10001") && !users["10001"].contains("personRole")) {
        users["10001"]["personRole"] = "VIP";
    }
    const QString base = QStringLiteral("/client/v1/area/v1");

    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/areaSettings/v1/areaRolePrivileges"), [s](const RecordedRequest &r) {
        const std::string role = requestText(r, "role");
        if (levelOfRole(role) == 0) {
            return refused(QStringLiteral("身份组不存在"));
        }
        const Json &active = activeOf(*s, role);
        Json items = Json::array();
        int sort = 0;
        for (const Privilege &privilege : kCatalogue) {
            const bool on = std::find(active.begin(), active.end(), Json(privilege.id)) != active.end();
            items.push_back(Json{{"id", privilege.id}, {"name", privilege.name}, {"note", privilege.note},
                                 {"category", privilege.category}, {"active", on}, {"sort", ++sort}, {"key", privilege.key}});
        }
        Reply reply = Reply::json(envelope(items));
        // Tests make one role's answer late with {"rolePrivilegeDelayMs": {role: ms}}.
        const Json &delays = s->data()["rolePrivilegeDelayMs"];
        reply.delayMs = delays.is_object() ? delays.value(requestText(r, "role"), 0) : 0;
        return reply;
    });
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/areaSettings/v1/editRolePrivilege"), [s, events](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string area = requestText(r, "area");
        const std::string role = requestText(r, "role");
        const int level = levelOfRole(role);
        if (!isOwner(*s, r, area)) {
            return refused(QStringLiteral("只有域主可以修改身份组权限"));
        }
        if (level == 0 || level == 16 || level == 1) {
            return refused(QStringLiteral("该身份组的权限不可修改"));
        }
        if (!body.contains("privileges") || !body["privileges"].is_array()) {
            return Reply::withStatus(400);
        }
        Json active = Json::array();
        for (const Json &item : body["privileges"]) {
            if (item.is_object() && item.value("active", false) && item.contains("id")) {
                active.push_back(item["id"]);
            }
        }
        s->data()["rolePrivileges"][role] = active;
        events->push(kPrivilegeChangedEvent, Json{{"area", area}});
        return Reply::json(envelope(true, true, QStringLiteral("保存成功")));
    });
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/areaSettings/v1/editAreaRoleName"), [s](const RecordedRequest &r) {
        const std::string area = requestText(r, "area");
        const std::string role = requestText(r, "role");
        const std::string name = requestText(r, "name");
        if (!isOwner(*s, r, area)) {
            return refused(QStringLiteral("只有域主可以修改身份组名称"));
        }
        if (levelOfRole(role) == 0) {
            return refused(QStringLiteral("身份组不存在"));
        }
        if (QString::fromStdString(name).trimmed().isEmpty()) {
            return refused(QStringLiteral("名称不能为空"));
        }
        s->data()["roleNames"][area][role] = name;
        return Reply::json(envelope(true, true, QStringLiteral("修改成功")));
    });
    // Only the owner renames the area or changes its pictures; the pictures are kept as
    // addresses of this service.
    safeRoute(service, QStringLiteral("PUT"), base + QStringLiteral("/areaSettings/v1/editAreaName"), [s](const RecordedRequest &r) {
        Json &areas = s->data()["areas"];
        const std::string area = requestText(r, "area");
        if (!areas.contains(area)) {
            return refused(QStringLiteral("区域不存在"));
        }
        if (!isOwner(*s, r, area)) {
            return refused(QStringLiteral("只有域主可以修改域名称"));
        }
        areas[area]["name"] = requestText(r, "name");
        areas[area]["renames"] = areas[area].value("renames", 0) + 1;
        return Reply::json(envelope(true, true, QStringLiteral("修改成功")));
    });
    for (const char *field : {"avatar", "banner"}) {
        const std::string key = field;
        safeRoute(service, QStringLiteral("PUT"), base + QLatin1Char('/') + QLatin1String(field), [s, key](const RecordedRequest &r) {
            Json &areas = s->data()["areas"];
            const std::string area = requestText(r, "area");
            const std::string path = requestText(r, "path");
            if (!areas.contains(area)) {
                return refused(QStringLiteral("区域不存在"));
            }
            if (!isOwner(*s, r, area)) {
                return refused(QStringLiteral("只有域主可以修改域图片"));
            }
            if (path.empty()) {
                return Reply::withStatus(400);
            }
            areas[area][key] = s->httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + "/__fake/" + path;
            return Reply::json(envelope(true));
        });
    }
    // Uploaded pictures are kept (as Base64 in the data) and served back.
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/__fake/upload/{name}"), [s](const RecordedRequest &r) {
        s->data()["uploads"][r.pathArguments.value(QStringLiteral("name")).toStdString()] = r.body.toBase64().toStdString();
        return Reply::text({}, 200);
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/upload/{name}"), [s](const RecordedRequest &r) {
        const Json &uploads = s->data()["uploads"];
        const std::string name = r.pathArguments.value(QStringLiteral("name")).toStdString();
        if (!uploads.contains(name)) {
            return Reply::withStatus(404);
        }
        Reply reply = Reply::text(QByteArray::fromBase64(QByteArray::fromStdString(uploads[name].get<std::string>())));
        reply.contentType = "image/png";
        return reply;
    });
}

} // namespace fake_service
