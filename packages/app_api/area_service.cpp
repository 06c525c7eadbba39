#include "app_api/area_service.h"

#include "logging/logger.h"

#include <QStringList>

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaService::fetchAreaInfo(QString area, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/detail/v1/info", DataKind::map)
                    .withQuery(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::fetchChannelList(QString area, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/detail/v1/channels", DataKind::list)
                    .withQuery(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::fetchNameCount(QString area, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/nameCount", DataKind::any)
                    .withQuery(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::editAreaName(QString name, QString area, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/areaSettings/v1/editAreaName", DataKind::boolean)
                    .withBody(params({{"name", name}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::updateAreaAvatar(QString area, QString path, bool edit, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/avatar", DataKind::boolean)
                    .withBody(params({{"area", area}, {"path", path}, {"edit", edit}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::updateAreaBanner(QString area, QString path, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/banner", DataKind::boolean)
                    .withBody(params({{"area", area}, {"path", path}, {"edit", true}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::join(QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/join", DataKind::boolean)
                    .withBody(params({{"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::enter(QString area, bool recover, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/enter", DataKind::map)
                    .withQueryAndBody(params({{"area", area}, {"recover", recover}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::mutual(QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/mutual", DataKind::list)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::checkMemberState(QString area, QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/member/v1/checkMemberState", DataKind::map)
                    .withQuery(params({{"area", area}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::mentionList(QString channel, QString area, QString name, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/searchAreaMember", DataKind::any)
                    .withQuery(params({{"channel", channel}, {"area", area}, {"name", name}, {"pageSize", 20}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::searchAreaMember(QString area, Json roles, QString name, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/areaSettings/v1/searchAreaMember", DataKind::list)
                    .withBody(params({{"area", area}, {"roles", roles}, {"name", name}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::searchAccessibleMember(QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/areaChannelSettings/v1/searchAreaMember", DataKind::list)
                    .withBody(params({{"area", area}, {"name", ""}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::searchBannedMemberList(QString area, QString name, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/areaSettings/v1/blocks", DataKind::any)
                    .withQuery(params({{"area", area}, {"name", name}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::block(QString area, QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/block", DataKind::boolean)
                    .withQuery(params({{"area", area}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::unblock(QString area, QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/unblock", DataKind::boolean)
                    .withQuery(params({{"area", area}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::disableVoice(QString area, QString target, QString intervalId, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/member/v1/disableVoice", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"target", target}, {"intervalId", intervalId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::disableText(QString area, QString target, QString intervalId, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/member/v1/disableText", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"target", target}, {"intervalId", intervalId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::recoverVoice(QString area, QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/member/v1/recoverVoice", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::recoverText(QString area, QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/member/v1/recoverText", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::disableVoiceSelector(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/area/v1/disableVoiceSelector", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::disableTextSelector(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/area/v1/disableTextSelector", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::gapTextSelector(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/area/v1/gapTextSelector", DataKind::list)
                    .withQuery(Json::object())
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::updateMemberRole(QString role, QString target, QString area, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/member/v1/updateMemberRole", DataKind::boolean)
                    .withBody(params({{"role", role}, {"target", target}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::areaRolePrivileges(QString role, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/areaSettings/v1/areaRolePrivileges", DataKind::list)
                    .withQuery(params({{"role", role}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::editRolePrivilege(Json privileges, QString area, QString role, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/areaSettings/v1/editRolePrivilege", DataKind::boolean)
                    .withBody(params({{"privileges", privileges}, {"area", area}, {"role", role}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::editAreaRoleName(QString name, QString area, QString role, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/areaSettings/v1/editAreaRoleName", DataKind::boolean)
                    .withBody(params({{"name", name}, {"area", area}, {"role", role}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::removeFromChannel(QString area, QString channel, QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/member/v1/removeFromChannel", DataKind::boolean)
                    .withQuery(params({{"area", area}, {"channel", channel}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::moveLowerLevel(QString area, QString channel, QString toChannel, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/member/v1/moveLowerLevel", DataKind::list)
                    .withBody(params({{"area", area}, {"channel", channel}, {"toChannel", toChannel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::dragInto(QString area, QString channel, QString toChannel, QString target, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/member/v1/dragInto", DataKind::boolean)
                    .withBody(params({{"area", area}, {"channel", channel}, {"toChannel", toChannel}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::fetchChannelInfo(QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/channel/v1/info", DataKind::any)
                    .withQuery(params({{"channel", channel}}))
                    .withUser(uid, signature)
                    .withToast(false));
}

QCoro::Task<ApiResponse> AreaService::copy(QString channel, QString name, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/channel/v1/copy", DataKind::any)
                    .withBody(params({{"channel", channel}, {"name", name}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::deleteChannel(QString channel, QString area, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/channel/v1/delete", DataKind::boolean)
                    .withQuery(params({{"channel", channel}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::createGroup(QString name, QString area, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/group/v1/create", DataKind::any)
                    .withBody(params({{"name", name}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::changeGroup(QString name, QString id, QString area, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/area/v1/group/v1/change", DataKind::boolean)
                    .withBody(params({{"name", name}, {"id", id}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::deleteGroup(QString id, QString area, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/area/v1/group/v1/delete", DataKind::any)
                    .withQuery(params({{"id", id}, {"area", area}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::groupDrag(QString area, QString before, QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/area/v1/group/v1/drag", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"before", before}, {"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::fetchChannelIdentity(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/area/v1/areaChannelSettings/v1/privilege", DataKind::any)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::editPrivilege(QString area, QString channel, bool secret, Json accessible, Json accessibleMember, bool hasPassword, bool accessControlEnabled, QString password, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/areaChannelSettings/v1/editPrivilege", DataKind::boolean)
                    .withBody(params({{"area", area}, {"channel", channel}, {"secret", secret}, {"accessible", accessible}, {"accessibleMember", accessibleMember}, {"hasPassword", hasPassword}, {"accessControlEnabled", accessControlEnabled}, {"password", password}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::voiceInteractionStickerList(QString channel, Json persons, QString uid, QString signature) const
{
    return call(Call::make("POST", "/area/v1/channel/v1/voiceInteractionStickerList", DataKind::map)
                    .withBody(params({{"channel", channel}, {"persons", persons}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::interactionStickerList(QString uid, QString signature) const
{
    return call(Call::make("GET", "/interaction/v1/list", DataKind::list)
                    .withQuery(Json::object())
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::interactionStickerSend(Json interactionStickerIds, QString target, QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("POST", "/interaction/v1/send", DataKind::boolean)
                    .withBody(params({{"interactionStickerIds", interactionStickerIds}, {"target", target}, {"area", area}, {"channel", channel}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::voiceDurationList(Json persons, QString uid, QString signature) const
{
    return call(Call::make("POST", "/friendship/v1/voiceDurationList", DataKind::list)
                    .withBody(params({{"persons", persons}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::voiceStatistics(Json data, QString uid, QString signature) const
{
    return call(Call::make("POST", "/friendship/v1/voiceStatistics", DataKind::boolean)
                    .withBody(params({{"data", data}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaService::removeSelfFromChannel(QString area, QString channel, QString uid,
                                                            QString signature) const
{
    return removeFromChannel(area, channel, uid, uid, signature);
}

QCoro::Task<ApiResponse> AreaService::enterChannel(QString type, QString area, QString channel, QString uid,
                                                   QString signature, QString fromChannel, QString fromArea,
                                                   QString password) const
{
    Json query = params({{"type", type}, {"area", area}, {"channel", channel}, {"fromChannel", fromChannel},
                         {"fromArea", fromArea}});
    Json body = query;
    body["password"] = password;
    return call(Call::make("PATCH", "/area/v1/channel/v1/enter", DataKind::boolean)
                    .withQuery(std::move(query))
                    .withBody(std::move(body))
                    .withUser(uid, signature)
                    .withToast(type == QLatin1String("TEXT")));
}

QCoro::Task<ApiResponse> AreaService::createChannel(QString name, QString group, QString type, QString vender,
                                                    QString area, Json accessible, std::optional<qint64> maxMember,
                                                    QString uid, QString signature) const
{
    Json body = params({{"name", name}, {"group", group}, {"secret", false}, {"type", type}, {"vender", vender},
                        {"area", area}, {"accessible", std::move(accessible)}, {"accessibleMember", Json::array()}});
    if (maxMember) {
        body["maxMember"] = *maxMember;
    }
    return call(Call::make("POST", "/area/v1/channel/v1/create", DataKind::any)
                    .withBody(std::move(body))
                    .withUser(uid, signature));
}

} // namespace app_api
