#include "fake_service/default_routes.h"

#include "fake_service/fake_service.h"

namespace fake_service {

void installDefaultRoutes(FakeService &service)
{
    service.route(QStringLiteral("GET"), QStringLiteral("/__fake/health"), [](const RecordedRequest &) {
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
