#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace app_api {

/// Screen sharing, plans and orders.
class ScreenShareApiService final : public ApiBaseScreenShare {
public:
    /// `pid` is the user's own share identity in decimal.
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareSign(QString optType, QString channel, QString dimensions, QString framerate, QString pid, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareParams(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareProStatus(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenSharePurchasePlans(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> generateScreenSharePurchasePayQrCode(qint64 goodsId, QString payType, QString uid, QString signature) const;
    /// framerate and dimensions go out as "" when absent.
    [[nodiscard]] QCoro::Task<ApiResponse> updateScreenShareStateToServer(QString area, QString channel, QString state,
                                                                          std::optional<QString> framerate,
                                                                          std::optional<QString> dimensions,
                                                                          QString uid, QString signature) const;
};

} // namespace app_api
