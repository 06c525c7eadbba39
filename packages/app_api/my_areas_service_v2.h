#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The user's joined areas.
class MyAreasServiceV2 final : public ApiBaseUserSubscribeArea {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetchAreaList(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> sortAreas(Json areas, QString uid, QString signature) const;
};

} // namespace app_api
