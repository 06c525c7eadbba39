#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// WeChat sign-in by code.
class WxLoginService final : public ApiBaseWxLogin {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> wxSDKLogin(QString code) const;
};

} // namespace app_api
