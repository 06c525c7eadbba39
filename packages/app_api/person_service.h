#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Do-not-disturb per area and channel.
class PersonService final : public ApiBasePerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetchDisturbData(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setAreaDisturb(QString area, Json notDisturb, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setChannelDisturb(QString area, QString channel, Json notDisturb, QString uid, QString signature) const;
};

} // namespace app_api
