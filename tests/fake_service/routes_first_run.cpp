#include "fake_service/api_routes.h"

namespace fake_service {

void installFirstRunRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    Json &data = service.data();
    if (!data.contains("areaModels")) {
        data["areaModels"] = Json::array({Json{{"id", "m-game"}, {"name", "游戏开黑"}, {"desc", "和玩伴一起开黑"}},
                                          Json{{"id", "m-chat"}, {"name", "兴趣交流"}, {"desc", "聊聊共同的爱好"}}});
        // The six-digit id users type to find area 20001.
        data["areas"]["20001"]["searchId"] = "200010";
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
        return Reply::json(envelope(Json{{"id", id}, {"name", name}}, true, QStringLiteral("创建成功")));
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [s](const RecordedRequest &r) {
        const std::string code = r.query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded).toStdString();
        for (const auto &[id, area] : s->data()["areas"].items()) {
            if (area.value("searchId", "") == code) {
                return Reply::json(envelope(Json{{"area", id}, {"name", area["name"]}, {"avatar", area["avatar"]},
                                                 {"banner", area["banner"]}}));
            }
        }
        return Reply::json(envelope(nullptr));
    });
}

} // namespace fake_service
