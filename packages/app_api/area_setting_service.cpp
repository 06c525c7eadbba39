#include "app_api/area_setting_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaSettingService::deleteArea(QString area, QString phone, QString code, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/delete", DataKind::any)
                    .withQuery(params({{"area", area}, {"phone", phone}, {"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> AreaSettingService::transferArea(QString area, QString target, QString phone, QString code, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/transfer", DataKind::any)
                    .withBody(params({{"area", area}, {"target", target}, {"phone", phone}, {"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
