#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <chrono>

namespace app_api {

/// The invitation reward activity.
class InvitationRewardsSerivce final : public ApiBaseInvitationRewards {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetch(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getRewards(QString prizeType, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> submit(QString inviteCode, QString uid, QString signature, std::chrono::milliseconds toastDelay = {}) const;
};

} // namespace app_api
