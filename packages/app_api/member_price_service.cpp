#include "app_api/member_price_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> MemberPriceService::list(QString uid, QString signature) const
{
    return call(Call::make("GET", "/order/v1/vipList", DataKind::list)
                    .withUser(uid, signature));
}

} // namespace app_api
