#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// SMS codes.
class SmsService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> sendSmsCode(QString phone, QString randStr, QString ticket, bool toastMessage = true) const;
    [[nodiscard]] QCoro::Task<ApiResponse> verifySmsCode(QString phone, QString smsCode, QString uid, QString signature) const;
};

} // namespace app_api
