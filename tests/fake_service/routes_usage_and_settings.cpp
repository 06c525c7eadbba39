#include "fake_service/routes_usage_and_settings.h"

#include "fake_service/api_routes.h"

#include <algorithm>

namespace fake_service {

// Usage events, the voice hotkey document, notification switches and the interaction stickers,
// kept in the in-memory data so a running client sees its own changes.
void installUsageAndSettingsRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    Json &data = service.data();
    if (!data.contains("notificationSettings")) {
        Json switches = Json::object();
        for (const char *key : {"chatBeep", "headphoneDisabledBeep", "headphoneEnabledBeep", "microphoneDisabledBeep",
                                "microphoneEnabledBeep", "enterChannelBeep", "leaveChannelBeep", "personEnterChannelBeep",
                                "personLeaveChannelBeep", "interactionBeep"}) {
            switches[key] = true;
        }
        data["notificationSettings"] = switches;
        data["hotkeyDocument"] = "";
        data["trackedEvents"] = Json::array();
    }

    // Guide progress is the text the client last posted, per user; "" before the first post.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/noviceGuide"), [s](const RecordedRequest &request) {
        const Json &guides = s->data()["noviceGuides"];
        const std::string uid = requestUid(*s, request).toStdString();
        return Reply::json(envelope(guides.is_object() && guides.contains(uid) ? guides[uid] : Json("")));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/person/v1/noviceGuide"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        if (!body.is_object() || !body.contains("content") || !body["content"].is_string()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        s->data()["noviceGuides"][requestUid(*s, request).toStdString()] = body["content"];
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/event/push"), [s](const RecordedRequest &request) {
        s->data()["trackedEvents"].push_back(request.json());
        return Reply::json(Json{{"ok", true}});
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/settings/v1/shortcuts"), [s](const RecordedRequest &) {
        return Reply::json(envelope(s->data()["hotkeyDocument"]));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/settings/v1/shortcutsUpdate"),
              [s](const RecordedRequest &request) {
                  s->data()["hotkeyDocument"] = request.json().value("shortcuts", "");
                  return Reply::json(envelope(true));
              });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/notification/v1/query"),
              [s](const RecordedRequest &) { return Reply::json(envelope(s->data()["notificationSettings"])); });
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/person/v1/notification/v1/edit"),
              [s](const RecordedRequest &request) {
                  const Json change = request.json();
                  for (auto it = change.begin(); it != change.end(); ++it) {
                      s->data()["notificationSettings"][it.key()] = it.value();
                  }
                  return Reply::json(envelope(true));
              });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/interaction/v1/list"), [s](const RecordedRequest &) {
        const std::string base = s->httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + "/__fake/sticker/";
        Json list = Json::array();
        for (int i = 1; i <= 9; ++i) {
            const std::string id = std::to_string(i);
            list.push_back(Json{{"id", id},
                                {"originalInteractionSticker", base + id + ".png"},
                                {"dynamicInteractionSticker", base + id + ".webp"},
                                {"audioPath", base + id + ".wav"},
                                {"content", "互动" + id},
                                {"duration", 1500}});
        }
        return Reply::json(envelope(list));
    });
    // Personal stickers, per user, in memory: listed, added by server path or by the id of
    // someone's sticker, removed.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/sticker/v1/list"), [s](const RecordedRequest &r) {
        const Json &list = s->data()["userStickers"][requestUid(*s, r).toStdString()];
        return Reply::json(envelope(list.is_array() ? list : Json::array()));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/sticker/v1/add"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object() || !body.contains("path") || !body["path"].is_string() || body["path"].get<std::string>().empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        Json &data = s->data();
        const int id = data["nextId"].get<int>() + 1;
        data["nextId"] = id;
        Json sticker{{"id", std::to_string(id)}, {"file", body["path"]}, {"animated", body.value("animated", false)},
                     {"hash", body.value("hash", "")}};
        data["userStickers"][requestUid(*s, r).toStdString()].push_back(sticker);
        return Reply::json(envelope(sticker));
    });
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/client/v1/sticker/v1/addById"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string wanted = body.is_object() ? body.value("stickerId", "") : "";
        for (const auto &[owner, list] : s->data()["userStickers"].items()) {
            for (const auto &sticker : list) {
                if (sticker.value("id", "") == wanted && !wanted.empty()) {
                    Json &mine = s->data()["userStickers"][requestUid(*s, r).toStdString()];
                    const bool held = mine.is_array()
                        && std::any_of(mine.begin(), mine.end(), [&](const Json &it) { return it.value("id", "") == wanted; });
                    if (!held) {
                        mine.push_back(sticker);
                    }
                    return Reply::json(envelope(sticker));
                }
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("表情不存在")));
    });
    safeRoute(service, QStringLiteral("DELETE"), QStringLiteral("/client/v1/sticker/v1/remove"), [s](const RecordedRequest &r) {
        const std::string wanted = r.query.queryItemValue(QStringLiteral("stickerId"), QUrl::FullyDecoded).toStdString();
        Json &mine = s->data()["userStickers"][requestUid(*s, r).toStdString()];
        if (!mine.is_array()) {
            return Reply::json(envelope(false, false, QStringLiteral("表情不存在")));
        }
        const auto before = mine.size();
        mine.erase(std::remove_if(mine.begin(), mine.end(), [&](const Json &it) { return it.value("id", "") == wanted; }),
                   mine.end());
        const bool removed = mine.size() != before;
        return Reply::json(envelope(removed, removed, removed ? QString() : QStringLiteral("表情不存在")));
    });
    // The roaming emoji list, per user, as the client last stored it.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/roaming/v1/emojis"), [s](const RecordedRequest &r) {
        const Json &stored = s->data()["roamingEmojis"][requestUid(*s, r).toStdString()];
        return Reply::json(envelope(stored.is_array() ? stored : Json::array()));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/roaming/v1/storeEmoji"), [s](const RecordedRequest &r) {
        const Json list = r.json();
        if (!list.is_array()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        s->data()["roamingEmojis"][requestUid(*s, r).toStdString()] = list;
        return Reply::json(envelope(nullptr));
    });
}

} // namespace fake_service
