#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The device that signed in last.
class DeviceService final : public ApiBaseDevice {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> lastInfo(QString uid, QString signature) const;
};

} // namespace app_api
