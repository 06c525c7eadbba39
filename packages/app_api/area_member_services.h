#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace app_api {

/// Member pages and channel order (API base + "/area/v2").
class AreaServiceV2 final : public ApiBaseApp {
public:
    [[nodiscard]] QString serverUrl() const override { return http_api::ApiBase::apiBaseUrl() + QStringLiteral("/area/v2"); }
    [[nodiscard]] QCoro::Task<ApiResponse> fetchChannelMember(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> members(QString area, QString offset, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchMembers(QString area, QString memberName, QString offset, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> personRole(QString area, Json persons, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> channelDragV2(QString area, QString group, QString channel, Json channels, QString uid, QString signature) const;
    /// The offset text of the given 50-member pages: "0-49,100-149" for pages 0 and 2.
    [[nodiscard]] static QString pageOffset(const QList<int> &pages, int pageSize = 50);
};

/// Area templates (API base + "/v1/area").
class AreaServiceNew final : public ApiBaseApp {
public:
    [[nodiscard]] QString serverUrl() const override { return http_api::ApiBase::apiBaseUrl() + QStringLiteral("/v1/area"); }
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaModel(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> create(QString name, QString modelId, QString uid, QString signature) const;
};

/// Area deletion and transfer.
class AreaSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> deleteArea(QString area, QString phone, QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> transferArea(QString area, QString target, QString phone, QString code, QString uid, QString signature) const;
};

/// Channel settings.
class AreaChannelSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> info(QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> edit(QString channel, QString name, QString disableVoice, QString disableText, qint64 textGapSecond, QString voiceQuality, QString voiceDelay, QString area, QString maxMember, QString uid, QString signature, bool toastMessage = true) const;
};

/// Finding, quitting and visiting areas.
class MyAreasService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> findAreaById(QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> quitArea(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> visitArea(QString uid, QString signature) const;
};

/// The user's joined areas.
class MyAreasServiceV2 final : public ApiBaseUserSubscribeArea {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetchAreaList(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> sortAreas(Json areas, QString uid, QString signature) const;
};

/// Invitation links, tokens and codes.
class ChannelInviteService final : public ApiBaseInvite {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getInviteLink(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> inviteToArea(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaDetailFromToken(QString token, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getAreaDetailFromCode(QString code, QString uid, QString signature) const;
};

/// The invitation reward activity.
class InvitationRewardsSerivce final : public ApiBaseInvitationRewards {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetch(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getRewards(QString prizeType, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> submit(QString inviteCode, QString uid, QString signature, std::chrono::milliseconds toastDelay = {}) const;
};

/// The discovery page; nothing here toasts.
class DiscoverService final : public ApiBaseDiscover {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> bannerInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> publicInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> recommendInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchInfo(QString keyword, QString uid, QString signature) const;
};

} // namespace app_api
