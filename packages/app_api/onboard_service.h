#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The first-run guide state.
class OnboardService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> noviceGuide(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> postNoviceGuide(Json content, QString uid, QString signature) const;
};

} // namespace app_api
