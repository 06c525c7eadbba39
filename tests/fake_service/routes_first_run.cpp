#include "fake_service/api_routes.h"

namespace fake_service {

void installFirstRunRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    Json &data = service.data();
    if (!data.contains("areaModels")) {
        // Named as the template cards' icons are.
        data["areaModels"] = Json::array({Json{{"id", "m-self"}, {"name", "自己创建"}, {"desc", "从空白频道列表开始"}},
                                          Json{{"id", "m-deep"}, {"name", "深度玩家"}, {"desc", "攻略、组队和语音开黑"}},
                                          Json{{"id", "m-game"}, {"name", "游戏玩家"}, {"desc", "和玩伴一起开黑"}},
                                          Json{{"id", "m-guild"}, {"name", "公会玩家"}, {"desc", "公会公告、活动和团战"}}});
        // The six-digit id users type to find area 20001.
        data["areas"]["20001"]["searchId"] = "200010";
        // Two areas 10001 has not joined, found by a six- and a nine-digit code.
        const char *const found[][3] = {{"21001", "开黑小队", "210010"}, {"21002", "桌游之夜", "210020001"}};
        for (const auto &[id, name, code] : found) {
            data["areas"][id] = Json{{"area", id}, {"name", name}, {"avatar", ""}, {"banner", ""}, {"owner", "10002"},
                                     {"code", std::string("FND") + id}, {"searchId", code},
                                     {"members", Json::array({"10002"})}, {"admins", Json::array()}};
            data["channelGroups"][id] = Json::array({Json{{"id", std::string("g-") + id}, {"name", "文字频道"},
                {"channels", Json::array({Json{{"type", "TEXT"}, {"secret", false}, {"id", std::string("c-") + id}, {"name", "大厅"},
                    {"tag", "COMMON"}, {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0},
                    {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}}})}}});
        }
        // Default area pictures this service serves ("url" relative to it; the settings route
        // makes it absolute).
        data["settings"]["areaDefaultAvatars"] = Json::array(
            {Json{{"url", "/__fake/discover/avatar-default1.png"}, {"path", "areaAvatar/default-1.png"}},
             Json{{"url", "/__fake/discover/avatar-default2.png"}, {"path", "areaAvatar/default-2.png"}}});
    }

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/v1/area/getAreaModel"),
              [s](const RecordedRequest &) { return Reply::json(envelope(s->data()["areaModels"])); });

    // A new area from a template, owned and joined by the caller.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/v1/area/createAreaByModel"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string uid = requestUid(*s, r).toStdString();
        const std::string name = body.is_object() ? body.value("name", "") : "";
        if (uid.empty() || name.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        Json &data = s->data();
        const int serial = data["nextId"].get<int>() + 1;
        data["nextId"] = serial;
        const std::string id = std::to_string(serial);
        data["areas"][id] = Json{{"area", id}, {"name", name}, {"avatar", ""}, {"banner", ""}, {"owner", uid},
                                 {"code", "NEW" + id}, {"members", Json::array({uid})}, {"admins", Json::array()},
                                 {"modelId", body.value("modelId", "")}};
        data["joined"][uid].push_back(id);
        return Reply::json(envelope(Json{{"area", id}, {"id", id}, {"name", name}}, true, QStringLiteral("创建成功")));
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [s](const RecordedRequest &r) {
        const std::string code = r.query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded).toStdString();
        for (const auto &[id, area] : s->data()["areas"].items()) {
            if (area.value("searchId", "") == code) {
                return Reply::json(envelope(Json{{"id", id}, {"name", area["name"]}, {"avatar", area["avatar"]},
                                                 {"banner", area["banner"]}}));
            }
        }
        return Reply::json(envelope(nullptr));
    });
}

} // namespace fake_service
