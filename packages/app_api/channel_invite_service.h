#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Invitation links, tokens and codes.
class ChannelInviteService final : public ApiBaseInvite {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getInviteLink(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> inviteToArea(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaDetailFromToken(QString token, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaDetailFromCode(QString code, QString uid, QString signature) const;
};

} // namespace app_api
