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
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/version/v1/software"), [](const RecordedRequest &r) {
        return Reply::json(envelope(Json{{"version", r.query.queryItemValue(QStringLiteral("version")).toStdString()},
                                         {"forceUpdate", false}, {"url", ""}}));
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
