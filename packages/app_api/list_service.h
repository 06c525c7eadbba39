#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Friend, request and block lists.
class ListService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> request(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> blocked(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> friendship(QString uid, QString signature) const;
};

} // namespace app_api
