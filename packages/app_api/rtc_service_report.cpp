#include "app_api/rtc_service_report.h"

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> RTCServiceReport::publicChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const
{
    return call(Call::make("POST", "/gimAction/v1/report", DataKind::any)
                    .withBody(params({{"channel", channel}, {"messageId", messageId}, {"reportTitle", reportTitle}, {"reportDescription", reportDescription}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> RTCServiceReport::privateChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const
{
    return call(Call::make("POST", "/imAction/v1/report", DataKind::any)
                    .withBody(params({{"channel", channel}, {"messageId", messageId}, {"reportTitle", reportTitle}, {"reportDescription", reportDescription}}))
                    .withUser(uid, signature));
}

} // namespace app_api
