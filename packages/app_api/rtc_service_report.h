#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Message reports.
class RTCServiceReport final : public ApiBaseRTC {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> publicChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> privateChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const;
};

} // namespace app_api
