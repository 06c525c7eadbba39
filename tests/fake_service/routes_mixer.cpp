#include "fake_service/routes_mixer.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"

#include <QPointer>

#include <memory>

namespace fake_service {

namespace {

constexpr int kVoiceBanEvent = 11;

Json banOf(FakeService &service, const std::string &area, const std::string &target)
{
    const Json &states = service.data()["memberStates"];
    if (states.contains(area) && states[area].contains(target) && states[area][target].contains("disableVoiceTo")) {
        return states[area][target]["disableVoiceTo"];
    }
    return nullptr;
}

} // namespace

void installMixerRoutes(FakeService &service, SocketBehaviour &socket)
{
    seedApiData(service);
    FakeService *s = &service;
    if (!service.data().contains("mixerDocuments")) {
        service.data()["mixerDocuments"] = Json::object();
    }
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/client/v1/settings/v1/mixer"), [s](const RecordedRequest &request) {
        const Json &documents = s->data()["mixerDocuments"];
        const std::string uid = requestUid(*s, request).toStdString();
        return Reply::json(envelope(documents.contains(uid) ? documents[uid] : Json("")));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/settings/v1/mixerUpdate"),
              [s](const RecordedRequest &request) {
                  const Json body = request.json();
                  if (!body.is_object() || !body.contains("mixer") || !body["mixer"].is_string()) {
                      return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
                  }
                  s->data()["mixerDocuments"][requestUid(*s, request).toStdString()] = body["mixer"];
                  // The service answers this route with text.
                  return Reply::json(envelope(""));
              });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/mixer"), [s](const RecordedRequest &request) {
        const Json body = request.json();
        if (!body.is_object() || !body.contains("uid") || !body["uid"].is_string() || !body.contains("document")) {
            return Reply::json(Json{{"status", false}, {"message", "uid and document are required"}}, 400);
        }
        const Json &document = body["document"];
        s->data()["mixerDocuments"][body["uid"].get<std::string>()] = document.is_string() ? document : Json(json_qt::dump(document));
        return Reply::json(Json{{"status", true}});
    });

    // A mute or recover changes the ban in its handler; the push goes out once that has run.
    const QString base = QStringLiteral("/client/v1/area/v1/member/v1/");
    QPointer<SocketBehaviour> behaviour(&socket);
    QObject::connect(&service, &FakeService::requestReceived, &socket, [s, base, behaviour](const QString &path) {
        if (path != base + QStringLiteral("disableVoice") && path != base + QStringLiteral("recoverVoice")) {
            return;
        }
        const auto request = s->lastRequest(path);
        if (!request) {
            return;
        }
        std::string area = requestText(*request, "area");
        std::string target = requestText(*request, "target");
        const Json before = banOf(*s, area, target);
        QMetaObject::invokeMethod(behaviour.data(), [s, behaviour, area, target, before] {
            const Json after = banOf(*s, area, target);
            if (!behaviour || after == before) {
                return;
            }
            Json body{{"area", area}};
            if (after.is_number_integer()) {
                body["disableTo"] = std::to_string(after.get<qint64>());
            }
            behaviour->push(kVoiceBanEvent, body);
        }, Qt::QueuedConnection);
    });
}

} // namespace fake_service
