#include "fake_service/api_routes.h"

namespace fake_service {

void installGeneralRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/general/v1/settings"), [s](const RecordedRequest &) {
        return Reply::json(envelope(s->data()["settings"]));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/general/v1/speech"), [](const RecordedRequest &) {
        return Reply::json(envelope(Json{{"words", "每一次相遇，都是久别重逢。"}, {"author", "测试语录"}}));
    });
    // The version check answers from data()["software"]: {"note", "strategy", "file", "sha256"},
    // or the HTTP status in "httpStatus" when that is set, answered after "delayMs" (tests script outdated answers and
    // failures there; the standalone service takes the same object on POST "/__fake/software").
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/version/v1/software"), [s](const RecordedRequest &) {
        const Json software = s->data().value("software", Json::object());
        const int httpStatus = software.value("httpStatus", 200);
        if (httpStatus != 200) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("software check failed")), httpStatus);
        }
        Json answer = software;
        answer.erase("httpStatus");
        answer.erase("delayMs");
        Reply reply = Reply::json(envelope(answer));
        reply.delayMs = software.value("delayMs", 0);
        return reply;
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/software"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object()) {
            return Reply::withStatus(400);
        }
        s->data()["software"] = body;
        return Reply::json(envelope(body));
    });
    // Pre-signed upload addresses point back at this service, which accepts the PUT.
    for (const char *kind : {"UserAvatar", "UserBanner", "AreaAvatar", "AreaBanner", "Sticker"}) {
        const QString path = QStringLiteral("/v1/upload/get%1PreSignUrl").arg(QLatin1String(kind));
        safeRoute(service, QStringLiteral("POST"), path, [s](const RecordedRequest &) {
            Json &data = s->data();
            const int id = data["nextId"].get<int>() + 1;
            data["nextId"] = id;
            const std::string name = "upload/" + std::to_string(id) + ".png";
            return Reply::json(envelope(
                Json{{"url", s->httpUrl().toString().toStdString() + "/__fake/" + name}, {"path", name}}));
        });
    }
    safeRoute(service, QStringLiteral("PUT"), QStringLiteral("/__fake/upload/{name}"),
                  [](const RecordedRequest &) { return Reply::text({}, 200); });
}

} // namespace fake_service
