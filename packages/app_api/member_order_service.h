#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Membership orders.
class MemberOrderService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> generate(QString paymentType, qint64 vipId, QString uid, QString signature) const;
};

} // namespace app_api
