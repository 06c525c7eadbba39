#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Membership plans.
class MemberPriceService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> list(QString uid, QString signature) const;
};

} // namespace app_api
