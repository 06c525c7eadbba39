#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Friends.
class FriendshipService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> find(QString pid, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> request(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> response(QString target, bool agree, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> mutual(QString target, QString uid, QString signature) const;
};

} // namespace app_api
