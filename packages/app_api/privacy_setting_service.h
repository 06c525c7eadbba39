#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Privacy settings.
class PrivacySettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getPrivacyInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> privacySettingUpdate(Json areaMemberAdd, Json notFriendChat, Json everyoneAdd, Json withFriendAdd, QString uid, QString signature) const;
};

} // namespace app_api
