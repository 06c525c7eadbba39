#include "app_api/discover_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> DiscoverService::bannerInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/banner", DataKind::any)
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::publicInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/public", DataKind::any)
                    .withQuery(params({{"size", 100}, {"page", 1}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::recommendInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/recommend", DataKind::any)
                    .withQuery(params({{"size", 100}, {"page", 1}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::searchInfo(QString keyword, QString uid, QString signature) const
{
    return call(Call::make("POST", "/search", DataKind::any)
                    .withBody(params({{"keyword", keyword}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
