#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// WeChat binding of a signed-in account.
class OtherBindingService final : public ApiBaseClientPerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getWxBindingUrl(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> unBindWx(QString uid, QString signature) const;
};

} // namespace app_api
