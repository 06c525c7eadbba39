#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// The discovery page; nothing here toasts.
class DiscoverService final : public ApiBaseDiscover {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> bannerInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> publicInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> recommendInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchInfo(QString keyword, QString uid, QString signature) const;
};

} // namespace app_api
