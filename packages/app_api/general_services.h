#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace app_api {

/// The voice engine's user signature.
class RTCServiceAudio final : public ApiBaseApp {
public:
    /// signUid only when given, channel only when channelId is not empty.
    [[nodiscard]] QCoro::Task<ApiResponse> getUserSig(QString uid, QString signature,
                                                      std::optional<QString> signUid = std::nullopt,
                                                      QString channelId = {}) const;
};

/// Message reports.
class RTCServiceReport final : public ApiBaseRTC {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> publicChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> privateChatReport(QString channel, QString messageId, QString reportTitle, QString reportDescription, QString uid, QString signature) const;
};

/// A voice channel's robots.
class RobotService final : public ApiBaseRobot {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> info(QString type, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> interactions(QString type, QString channel, QString area, Json data, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPrepare(QString channel, QString area, QString songName, QString artist, QString channelVender, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientMusicRobotPlaying(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPlay(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientPause(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> clientQuit(QString channel, QString area, QString uid, QString signature) const;
};

/// Screen sharing, plans and orders.
class ScreenShareApiService final : public ApiBaseScreenShare {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareSign(QString optType, QString channel, QString dimensions, QString framerate, QString uid, QString signature) const;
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

/// Screen-share trial membership.
class ScreenShareApiServiceV2 final : public ApiBaseScreenShareV2 {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> claimScreenSharePro(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getScreenShareProReceiveStatus(QString uid, QString signature) const;
};

/// Membership plans.
class MemberPriceService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> list(QString uid, QString signature) const;
};

/// Membership orders.
class MemberOrderService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> generate(QString paymentType, qint64 vipId, QString uid, QString signature) const;
};

/// The server's application settings and speech texts.
class GeneralService final : public ApiBaseGeneral {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> settings() const;
    [[nodiscard]] QCoro::Task<ApiResponse> speech() const;
};

/// The latest-version check (the version base kept at start).
class RemoteVersionService final : public ApiBaseApp {
public:
    [[nodiscard]] QString serverUrl() const override { return http_api::ApiBase::versionBaseUrl(); }
    [[nodiscard]] QCoro::Task<ApiResponse> checkLatestAppVersion(QString version, QString versionNumber, QString commitId) const;
};

} // namespace app_api
