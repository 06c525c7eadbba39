#include "fake_service/routes_area_members.h"

#include "fake_service/api_routes.h"
#include "fake_service/routes_area_settings.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fake_service {

namespace {

constexpr const char *kArea = "20001";

struct Row {
    std::string uid;
    std::string name;
    int level = 2;
    bool online = false;
    std::size_t order = 0;
};

// Every member of the area matching `name`, online first, then by level, then in join order.
// The data's objects keep their insertion order and look keys up one by one, so the users,
// levels and online marks are indexed once per request.
std::vector<Row> orderedMembers(FakeService &service, const std::string &area, const QString &name)
{
    std::vector<Row> rows;
    Json &data = service.data();
    const Json &record = data["areas"][area];
    std::unordered_map<std::string, std::string> names;
    for (const auto &[uid, user] : data["users"].items()) {
        names.emplace(uid, user.value("name", ""));
    }
    std::unordered_map<std::string, int> levels;
    if (record.contains("levels") && record["levels"].is_object()) {
        for (const auto &[uid, level] : record["levels"].items()) {
            levels.emplace(uid, level.get<int>());
        }
    }
    std::unordered_map<std::string, bool> online;
    for (const char *scope : {"*", area.c_str()}) {
        const Json &marks = data["memberOnline"];
        if (marks.is_object() && marks.contains(scope) && marks[scope].is_object()) {
            for (const auto &[uid, mark] : marks[scope].items()) {
                online[uid] = mark.get<bool>();
            }
        }
    }
    std::unordered_set<std::string> sessions;
    if (data["sessions"].is_object()) {
        for (const auto &owner : data["sessions"]) {
            if (owner.is_string()) {
                sessions.insert(owner.get<std::string>());
            }
        }
    }
    const std::string owner = record.value("owner", "");
    static const Json kNone = Json::array();
    const Json &members = record.contains("members") && record["members"].is_array() ? record["members"] : kNone;
    std::size_t order = 0;
    for (const auto &member : members) {
        if (!member.is_string()) {
            continue;
        }
        const std::string uid = member.get<std::string>();
        const auto named = names.find(uid);
        const std::string userName = named == names.end() ? std::string() : named->second;
        if (!name.isEmpty() && !QString::fromStdString(userName).contains(name)) {
            continue;
        }
        const auto level = levels.find(uid);
        const auto mark = online.find(uid);
        rows.push_back(Row{uid, userName, level != levels.end() ? level->second : uid == owner ? 16 : 2,
                           mark != online.end() ? mark->second : sessions.contains(uid), order++});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        if (a.online != b.online) {
            return a.online;
        }
        return a.level > b.level;
    });
    return rows;
}

// "0-49,100-149": one list per range.
Json membersAnswer(FakeService &service, const std::string &area, const std::string &offset, const QString &name)
{
    const std::vector<Row> rows = orderedMembers(service, area, name);
    Json lists = Json::array();
    for (const QString &range : QString::fromStdString(offset).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = range.split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.size() == 2 ? ends[0].toInt(&firstOk) : 0;
        const int last = ends.size() == 2 ? ends[1].toInt(&lastOk) : -1;
        Json list = Json::array();
        for (int index = std::max(first, 0); firstOk && lastOk && index <= last && index < int(rows.size()); ++index) {
            const Row &row = rows[std::size_t(index)];
            list.push_back(Json{{"person", row.uid}, {"level", row.level}, {"online", row.online}});
        }
        lists.push_back(list);
    }
    const auto online = std::count_if(rows.begin(), rows.end(), [](const Row &row) { return row.online; });
    return Json{{"members", lists},
                {"userCount", rows.size()},
                {"onlineCount", online},
                {"offlineCount", std::int64_t(rows.size()) - online}};
}

int roleLevel(const std::string &role)
{
    for (const auto &entry : areaRolesList()) {
        if (entry["role"] == role) {
            return entry["level"].get<int>();
        }
    }
    return 0;
}

} // namespace

int areaMemberLevel(FakeService &service, const std::string &area, const std::string &uid)
{
    const Json &areas = service.data()["areas"];
    if (uid.empty() || !areas.contains(area)) {
        return 1;
    }
    const Json &record = areas[area];
    if (record.contains("levels") && record["levels"].is_object() && record["levels"].contains(uid)) {
        return record["levels"][uid].get<int>();
    }
    // Areas made while the service runs name only their owner.
    if (record.value("owner", "") == uid) {
        return 16;
    }
    if (!record.contains("members") || !record["members"].is_array()) {
        return 1;
    }
    const Json &members = record["members"];
    return std::find(members.begin(), members.end(), Json(uid)) != members.end() ? 2 : 1;
}

void setAreaMemberLevel(FakeService &service, const std::string &area, const std::string &uid, int level)
{
    service.data()["areas"][area]["levels"][uid] = level;
}

Json areaRolesList()
{
    return Json::array({Json{{"role", "owner"}, {"name", "区主"}, {"level", 16}},
                        Json{{"role", "senior"}, {"name", "高级管理员"}, {"level", 8}},
                        Json{{"role", "admin"}, {"name", "管理员"}, {"level", 4}},
                        Json{{"role", "member"}, {"name", "成员"}, {"level", 2}},
                        Json{{"role", "tourist"}, {"name", "游客"}, {"level", 1}}});
}

Json levelPrivilegeKeys(int level)
{
    if (level >= 16) {
        return Json::array({"BLOCK_MEMBER", "DISABLE_TEXT", "DISABLE_VOICE", "IMPORTANT_MESSAGE", "MANAGE_CHANNEL",
                            "MANAGE_GROUP", "MANAGE_ROLE_MEMBER", "MENTION_ALL", "MOVE_MEMBER", "MOVE_VOICE",
                            "ORGANIZE_LOTTERY", "RECALL_MESSAGE", "TOP_MESSAGE"});
    }
    if (level >= 8) {
        return Json::array({"BLOCK_MEMBER", "DISABLE_TEXT", "DISABLE_VOICE", "MANAGE_ROLE_MEMBER", "MOVE_MEMBER", "MOVE_VOICE"});
    }
    if (level >= 4) {
        return Json::array({"DISABLE_TEXT", "DISABLE_VOICE", "MOVE_MEMBER", "MOVE_VOICE"});
    }
    return Json::array();
}

void addGeneratedMembers(FakeService &service, int count)
{
    Json &data = service.data();
    Json &members = data["areas"][kArea]["members"];
    for (int i = 1; i <= count; ++i) {
        const std::string uid = std::to_string(30000 + i);
        const std::string name = "成员" + std::to_string(i);
        data["users"][uid] = Json{{"uid", uid}, {"name", name}, {"phone", ""}, {"pid", std::to_string(300000 + i)},
                                  {"avatar", ""}, {"banner", ""}, {"introduction", ""}, {"password", ""},
                                  {"disabled", false}};
        members.push_back(uid);
        if (i % 10 == 0) {
            data["memberOnline"][kArea][uid] = true;
        }
        if (i % 50 == 0) {
            setAreaMemberLevel(service, kArea, uid, 4);
        }
    }
}

void installAreaMemberRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    Json &data = service.data();
    if (!data["users"].contains("10016")) {
        data["users"]["10016"] = Json{{"uid", "10016"}, {"name", "路人丙"}, {"phone", "13800000016"}, {"pid", "100016"},
                                      {"avatar", ""}, {"banner", ""}, {"introduction", ""}, {"password", "Test1234"},
                                      {"disabled", false}};
        Json &area = data["areas"][kArea];
        area["members"].push_back("10016");
        area["levels"] = Json{{"10001", 16}, {"10003", 4}, {"10016", 1}};
        area.erase("admins");
        data["joined"]["10016"] = Json::array({kArea});
    }
    if (!data.contains("memberOnline")) {
        data["memberOnline"] = Json::object();
    }

    auto answer = [s](const RecordedRequest &r, bool search) {
        const std::string area = requestText(r, "area");
        if (!s->data()["areas"].contains(area)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("区域不存在")));
        }
        const QString name = search ? QString::fromStdString(requestText(r, "memberName")) : QString();
        return Reply::json(envelope(membersAnswer(*s, area, requestText(r, "offset"), name)));
    };
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/area/v2/members"),
              [answer](const RecordedRequest &r) { return answer(r, false); });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/area/v2/searchMembers"),
              [answer](const RecordedRequest &r) { return answer(r, true); });

    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/area/v1/member/v1/updateMemberRole"),
              [s](const RecordedRequest &r) {
                  const std::string area = requestText(r, "area");
                  const std::string target = requestText(r, "target");
                  const int caller = areaMemberLevel(*s, area, requestUid(*s, r).toStdString());
                  const int old = areaMemberLevel(*s, area, target);
                  const int level = roleLevel(requestText(r, "role"));
                  const Json keys = privilegeKeysOf(*s, caller);
                  const bool holds = std::find(keys.begin(), keys.end(), Json("MANAGE_ROLE_MEMBER")) != keys.end();
                  if (level == 0) {
                      return Reply::json(envelope(false, false, QStringLiteral("身份组无效")));
                  }
                  if (!holds || old >= caller || level >= caller) {
                      return Reply::json(envelope(false, false, QStringLiteral("权限不足，无法操作该成员")));
                  }
                  setAreaMemberLevel(*s, area, target, level);
                  return Reply::json(envelope(true));
              });

    service.route(QStringLiteral("POST"), QStringLiteral("/__fake/members/online"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object() || !body.value("uid", Json()).is_string() || !body.value("online", Json()).is_boolean()) {
            return Reply::json(Json{{"status", false}}, 400);
        }
        const std::string area = body.value("area", Json()).is_string() ? body["area"].get<std::string>() : "*";
        s->data()["memberOnline"][area][body["uid"].get<std::string>()] = body["online"];
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
