#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Screen-share trial membership.
class ScreenShareApiServiceV2 final : public ApiBaseScreenShareV2 {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> claimScreenSharePro(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareProReceiveStatus(QString uid, QString signature) const;
};

} // namespace app_api
