#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// WeChat sign-in by QR page and phone binding.
class OtherLoginService final : public ApiBaseOtherLogin {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> loginQuery(QString state) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getWxLoginUrl(bool autoLogin) const;
    [[nodiscard]] QCoro::Task<ApiResponse> wxLoginBindPhone(QString phone, QString code, QString wxUnionId,
                                                            QString wxNickname) const;
};

} // namespace app_api
