#include "app_api/onboard_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> OnboardService::noviceGuide(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/noviceGuide", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> OnboardService::postNoviceGuide(Json content, QString uid, QString signature) const
{
    return call(Call::make("POST", "/person/v1/noviceGuide", DataKind::any)
                    .withBody(params({{"content", content}}))
                    .withUser(uid, signature));
}

} // namespace app_api
