#include "app_api/area_member_services.h"

#include "logging/logger.h"

#include <QStringList>

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaServiceV2::fetchChannelMember(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/channel/members", DataKind::list)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature)
                    .withToast(false)
                    .withRetryCount(1));
}

QCoro::Task<ApiResponse> AreaServiceV2::members(QString area, QString offset, QString uid, QString signature) const
{
    return call(Call::make("GET", "/members", DataKind::map)
                    .withQuery(params({{"area", area}, {"offset", offset}}))
                    .withUser(uid, signature)
                    .withRetryCount(0));
}

QCoro::Task<ApiResponse> AreaServiceV2::searchMembers(QString area, QString memberName, QString offset, QString uid, QString signature) const
{
    return call(Call::make("GET", "/searchMembers", DataKind::map)
                    .withQuery(params({{"area", area}, {"memberName", memberName}, {"offset", offset}}))
                    .withUser(uid, signature)
                    .withRetryCount(0));
}

QCoro::Task<ApiResponse> AreaServiceV2::personRole(QString area, Json persons, QString uid, QString signature) const
{
    return call(Call::make("POST", "/personRole", DataKind::list)
                    .withQueryAndBody(params({{"area", area}, {"persons", persons}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaServiceV2::channelDragV2(QString area, QString group, QString channel, Json channels, QString uid, QString signature) const
{
    return call(Call::make("POST", "/channel/drag", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"group", group}, {"channel", channel}, {"channels", channels}}))
                    .withUser(uid, signature));
}

QString AreaServiceV2::pageOffset(const QList<int> &pages, int pageSize)
{
    QStringList ranges;
    for (int page : pages) {
        ranges.append(QStringLiteral("%1-%2").arg(page * pageSize).arg(page * pageSize + pageSize - 1));
    }
    return ranges.join(QLatin1Char(','));
}

QCoro::Task<ApiResponse> AreaServiceNew::getAreaModel(QString uid, QString signature) const
{
    return call(Call::make("GET", "/getAreaModel", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaServiceNew::create(QString name, QString modelId, QString uid, QString signature) const
{
    return call(Call::make("POST", "/createAreaByModel", DataKind::map)
                    .withBody(params({{"name", name}, {"modelId", modelId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaSettingService::deleteArea(QString area, QString phone, QString code, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/delete", DataKind::any)
                    .withQuery(params({{"area", area}, {"phone", phone}, {"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> AreaSettingService::transferArea(QString area, QString target, QString phone, QString code, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/transfer", DataKind::any)
                    .withBody(params({{"area", area}, {"target", target}, {"phone", phone}, {"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> AreaChannelSettingService::info(QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/areaChannelSettings/v1/info", DataKind::any)
                    .withQuery(params({{"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaChannelSettingService::edit(QString channel, QString name, QString disableVoice, QString disableText, qint64 textGapSecond, QString voiceQuality, QString voiceDelay, QString area, QString maxMember, QString uid, QString signature, bool toastMessage) const
{
    return call(Call::make("POST", "/area/v1/areaChannelSettings/v1/edit", DataKind::boolean)
                    .withBody(params({{"channel", channel}, {"name", name}, {"disableVoice", disableVoice}, {"disableText", disableText}, {"textGapSecond", textGapSecond}, {"voiceQuality", voiceQuality}, {"voiceDelay", voiceDelay}, {"area", area}, {"maxMember", maxMember}}))
                    .withUser(uid, signature)
                    .withToast(toastMessage));
}

QCoro::Task<ApiResponse> MyAreasService::findAreaById(QString code, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/find", DataKind::any)
                    .withQuery(params({{"code", code}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasService::quitArea(QString area, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/quit", DataKind::any)
                    .withQuery(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasService::visitArea(QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/home/v1/visitArea", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasServiceV2::fetchAreaList(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> MyAreasServiceV2::sortAreas(Json areas, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sortChange", DataKind::any)
                    .withBody(params({{"areas", areas}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::getInviteLink(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/inviteLink", DataKind::map)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::inviteToArea(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/token", DataKind::map)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::getAreaDetailFromToken(QString token, QString uid, QString signature) const
{
    return call(Call::make("GET", "/tokenDetail", DataKind::map)
                    .withQuery(params({{"token", token}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ChannelInviteService::getAreaDetailFromCode(QString code, QString uid, QString signature) const
{
    return call(Call::make("GET", "/codeDetail", DataKind::map)
                    .withQuery(params({{"code", code}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> InvitationRewardsSerivce::fetch(QString uid, QString signature) const
{
    return call(Call::make("GET", "/v2/userInviteActivityDetail", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> InvitationRewardsSerivce::getRewards(QString prizeType, QString uid, QString signature) const
{
    return call(Call::make("POST", "/v2/prizeReceive", DataKind::any)
                    .withBody(params({{"prizeType", prizeType}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> InvitationRewardsSerivce::submit(QString inviteCode, QString uid, QString signature, std::chrono::milliseconds toastDelay) const
{
    return call(Call::make("POST", "/v1/submitInviter", DataKind::any)
                    .withBody(params({{"inviteCode", inviteCode}}))
                    .withUser(uid, signature)
                    .withToastDelay(toastDelay));
}

QCoro::Task<ApiResponse> DiscoverService::bannerInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/banner", DataKind::any)
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::publicInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/public", DataKind::any)
                    .withQuery(params({{"size", 100}, {"page", 1}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::recommendInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/recommend", DataKind::any)
                    .withQuery(params({{"size", 100}, {"page", 1}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> DiscoverService::searchInfo(QString keyword, QString uid, QString signature) const
{
    return call(Call::make("POST", "/search", DataKind::any)
                    .withBody(params({{"keyword", keyword}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

} // namespace app_api
