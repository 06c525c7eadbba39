#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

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

} // namespace app_api
