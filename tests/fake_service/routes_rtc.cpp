#include "fake_service/routes_rtc.h"

#include "fake_service/api_routes.h"
#include "rtc_standin/room_server.h"

namespace fake_service {
namespace {

QString text(const Json &body, const char *key) { return json_qt::textOr(body, key); }

Reply done() { return Reply::json(Json{{"status", true}}); }

} // namespace

rtc_standin::RoomServer *installRtcRoutes(FakeService &service, quint16 port)
{
    seedApiData(service);
    auto *rooms = new rtc_standin::RoomServer(&service);
    if (!rooms->listen(port)) {
        delete rooms;
        return nullptr;
    }
    FakeService *s = &service;
    Json &data = service.data();
    if (!data.contains("rtc")) {
        data["rtc"] = Json{{"appId", kRtcAppId}, {"voiceQuality", "64k"}, {"voiceDelay", "STANDARD"}};
    }
    const Json &voice = data["voiceMembers"];
    if (voice.is_object()) {
        for (auto it = voice.begin(); it != voice.end(); ++it) {
            const QString room = QString::fromStdString(it.key());
            bool first = true;
            for (const QString &userId : json_qt::textListOr(voice, it.key())) {
                rooms->addSimulatedMember(room, userId);
                rooms->setSpeaking(room, userId, first);
                first = false;
            }
        }
    }

    // The signature is issued for the signed-in caller, or for "signUid" (query or header) when
    // given, and only for the channel asked; it is handed out here and nowhere else.
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/trtc/v1/userSign"), [s, rooms](const RecordedRequest &request) {
        QString userId = request.query.queryItemValue(QStringLiteral("signUid"));
        if (userId.isEmpty()) {
            userId = QString::fromUtf8(request.header("signUid"));
        }
        if (userId.isEmpty()) {
            userId = requestUid(*s, request);
        }
        if (userId.isEmpty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("未登录")));
        }
        const Json config = s->data()["rtc"];
        const QString channel = request.query.queryItemValue(QStringLiteral("channel"));
        const auto appId = config.find("appId");
        const int issuedFor = appId != config.end() && appId->is_number_integer() ? appId->get<int>() : 0;
        Json answer = Json::object();
        for (const char *key : {"appId", "voiceQuality", "voiceDelay"}) {
            if (config.contains(key) && !config[key].is_null()) {
                answer[key] = config[key];
            }
        }
        answer["userSign"] = rooms->issueSignature(issuedFor, userId, channel);
        return Reply::json(envelope(answer));
    });

    const auto control = [&service](const char *path, std::function<void(const Json &)> act) {
        safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/rtc/") + QLatin1String(path),
                  [act = std::move(act)](const RecordedRequest &request) {
                      const Json body = request.json();
                      act(body.is_object() ? body : Json::object());
                      return done();
                  });
    };
    control("join", [rooms](const Json &body) { rooms->addSimulatedMember(text(body, "channel"), text(body, "userId")); });
    control("leave", [rooms](const Json &body) { rooms->removeSimulatedMember(text(body, "channel"), text(body, "userId")); });
    control("speak", [rooms](const Json &body) { rooms->setSpeaking(text(body, "channel"), text(body, "userId"), true); });
    control("stop", [rooms](const Json &body) { rooms->setSpeaking(text(body, "channel"), text(body, "userId"), false); });
    control("send", [rooms](const Json &body) {
        rooms->sendCustom(text(body, "channel"), text(body, "userId"), static_cast<int>(json_qt::intOr(body, "cmdId", 0)), text(body, "data"));
    });
    control("rtt", [rooms](const Json &body) { rooms->setExtraDelay(static_cast<int>(json_qt::intOr(body, "ms", 0))); });
    control("refuse", [rooms](const Json &body) {
        rooms->refuseNextJoin(static_cast<int>(json_qt::intOr(body, "code", rtc_standin::error::kEnterFailed)));
    });
    control("drop", [rooms](const Json &body) { rooms->dropConnections(text(body, "channel")); });
    control("config", [s](const Json &body) {
        for (auto it = body.begin(); it != body.end(); ++it) {
            s->data()["rtc"][it.key()] = it.value();
        }
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/rtc/room"), [rooms](const RecordedRequest &request) {
        return Reply::json(rooms->roomState(request.query.queryItemValue(QStringLiteral("channel"))));
    });
    return rooms;
}

} // namespace fake_service
