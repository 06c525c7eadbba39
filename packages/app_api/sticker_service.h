#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Personal stickers.
class StickerService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> list(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> addById(QString stickerId, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> addByPath(QString path, bool animated, QString hash, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString stickerId, QString uid, QString signature) const;
};

} // namespace app_api
