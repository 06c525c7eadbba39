#include "app_api/sms_service.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> SmsService::sendSmsCode(QString phone, QString randStr, QString ticket, bool toastMessage) const
{
    return call(Call::make("POST", "/sms/v1/sendSmsCode", DataKind::map)
                    .withBody(params({{"phone", phone}, {"randStr", randStr}, {"ticket", ticket}}))
                    .withToast(toastMessage));
}

QCoro::Task<ApiResponse> SmsService::verifySmsCode(QString phone, QString smsCode, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sms/v1/verifySmsCode", DataKind::map)
                    .withBody(params({{"phone", phone}, {"smsCode", smsCode}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
