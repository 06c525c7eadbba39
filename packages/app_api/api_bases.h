#pragma once

#include "app_api/app_urls.h"
#include "http_api/api_base.h"

namespace app_api {

using http_api::ApiResponse;
using http_api::DataKind;
using http_api::Json;

// The sixteen group bases: each gives its URL (from the API base kept at start) and its logger.

class ApiBaseApp : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goHttpApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.client"); }
};

class ApiBaseDevice : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goDeviceApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.device"); }
};

class ApiBaseDiscover : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goDiscoverApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.discover"); }
};

class ApiBaseGeneral : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goGeneralApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.client.person"); }
};

class ApiBaseClientPerson : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goClientPersonApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.client.person"); }
};

class ApiBasePerson : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goPersonApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.client.person"); }
};

class ApiBaseV1 : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goV1Api(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.v1"); }
};

class ApiBaseInvite : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goInviteApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.invite"); }
};

class ApiBaseInvitationRewards : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goInvitationRewardsApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.invitation.rewards"); }
};

class ApiBaseWxLogin : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goWxLoginApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.wechat.login"); }
};

class ApiBaseUserSubscribeArea : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goUserSubscribeAreaApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.user.subscribe.area"); }
};

class ApiBaseOtherLogin : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goOtherLoginApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.login"); }
};

class ApiBaseRobot : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goRobotApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.robot"); }
};

class ApiBaseRTC : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goRTCApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.rtc"); }
};

class ApiBaseScreenShare : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goScreenShareApi(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.screen.share"); }
};

class ApiBaseScreenShareV2 : public http_api::ApiBase {
public:
    [[nodiscard]] QString serverUrl() const override { return AppUrls::goScreenShareApiV2(); }
    [[nodiscard]] QString loggerName() const override { return QStringLiteral("api.go.screen.share.v2"); }
};

} // namespace app_api
