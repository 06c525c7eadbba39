#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Roaming emojis.
class EmojiService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetch(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> store(Json emojis, QString uid, QString signature) const;
};

} // namespace app_api
