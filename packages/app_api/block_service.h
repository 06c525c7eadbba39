#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Blocking users.
class BlockService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> add(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString target, QString uid, QString signature) const;
};

} // namespace app_api
