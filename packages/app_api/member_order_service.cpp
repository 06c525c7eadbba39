#include "app_api/member_order_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> MemberOrderService::generate(QString paymentType, qint64 vipId, QString uid, QString signature) const
{
    return call(Call::make("POST", "/order/v1/create", DataKind::map)
                    .withBody(params({{"paymentType", paymentType}, {"vipId", vipId}}))
                    .withUser(uid, signature));
}

} // namespace app_api
