#include "app_api/login_service.h"
#include "app_api/sms_service.h"
#include "app_api/wx_login_service.h"
#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "app_api/area_service_v2.h"
#include "app_api/area_service_new.h"
#include "app_api/area_setting_service.h"
#include "app_api/area_channel_setting_service.h"
#include "app_api/my_areas_service.h"
#include "app_api/my_areas_service_v2.h"
#include "app_api/channel_invite_service.h"
#include "app_api/invitation_rewards_service.h"
#include "app_api/discover_service.h"
#include "app_api/area_service.h"
#include "app_api/friendship_service.h"
#include "app_api/block_service.h"
#include "app_api/list_service.h"
#include "app_api/person_service.h"
#include "app_api/play_state_service.h"
#include "app_api/privacy_setting_service.h"
#include "app_api/notification_setting_service.h"
#include "app_api/voice_setting_service.h"
#include "app_api/onboard_service.h"
#include "app_api/emoji_service.h"
#include "app_api/sticker_service.h"
#include "app_api/upload_image_service.h"
#include "app_api/rtc_service_audio.h"
#include "app_api/rtc_service_report.h"
#include "app_api/robot_service.h"
#include "app_api/screen_share_api_service.h"
#include "app_api/screen_share_api_service_v2.h"
#include "app_api/member_price_service.h"
#include "app_api/member_order_service.h"
#include "app_api/general_service.h"
#include "app_api/remote_version_service.h"

#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_header.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace app_api;
using fake_service::FakeService;
using fake_service::RecordedRequest;
using http_api::ApiBase;

const QString kUid = QStringLiteral("10001");
const QString kSignature = QStringLiteral("sig-10001");

enum class Users { signedIn, none, empty };

struct Row {
    const char *name;
    std::function<QCoro::Task<ApiResponse>()> call;
    const char *method;
    const char *path;
    QList<QPair<QString, QString>> query;
    std::optional<QByteArray> body;
    Users users;
};

// Every endpoint method: what it must put on the wire.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
    {"AreaService::fetchAreaInfo", [] { return AreaService().fetchAreaInfo(QStringLiteral("area+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/detail/v1/info", {{"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::fetchChannelList", [] { return AreaService().fetchChannelList(QStringLiteral("area+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/detail/v1/channels", {{"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::fetchNameCount", [] { return AreaService().fetchNameCount(QStringLiteral("area+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/nameCount", {{"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::editAreaName", [] { return AreaService().editAreaName(QStringLiteral("name+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/areaSettings/v1/editAreaName", {}, QByteArray("{\"name\":\"name+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::updateAreaAvatar", [] { return AreaService().updateAreaAvatar(QStringLiteral("area+ &1"), QStringLiteral("path+ &1"), true, kUid, kSignature); }, "PUT", "/client/v1/area/v1/avatar", {}, QByteArray("{\"area\":\"area+ &1\",\"path\":\"path+ &1\",\"edit\":true}"), Users::signedIn},
    {"AreaService::updateAreaBanner", [] { return AreaService().updateAreaBanner(QStringLiteral("area+ &1"), QStringLiteral("path+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/banner", {}, QByteArray("{\"area\":\"area+ &1\",\"path\":\"path+ &1\",\"edit\":true}"), Users::signedIn},
    {"AreaService::join", [] { return AreaService().join(QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/join", {}, QByteArray("{\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::enter", [] { return AreaService().enter(QStringLiteral("area+ &1"), true, kUid, kSignature); }, "PATCH", "/client/v1/area/v1/enter", {{"area", "area+ &1"}, {"recover", "true"}}, QByteArray("{\"area\":\"area+ &1\",\"recover\":true}"), Users::signedIn},
    {"AreaService::mutual", [] { return AreaService().mutual(QStringLiteral("target+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/mutual", {{"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::checkMemberState", [] { return AreaService().checkMemberState(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/member/v1/checkMemberState", {{"area", "area+ &1"}, {"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::mentionList", [] { return AreaService().mentionList(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), QStringLiteral("name+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/searchAreaMember", {{"channel", "channel+ &1"}, {"area", "area+ &1"}, {"name", "name+ &1"}, {"pageSize", "20"}}, std::nullopt, Users::signedIn},
    {"AreaService::searchAreaMember", [] { return AreaService().searchAreaMember(QStringLiteral("area+ &1"), Json::array({"a", "b"}), QStringLiteral("name+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/areaSettings/v1/searchAreaMember", {}, QByteArray("{\"area\":\"area+ &1\",\"roles\":[\"a\",\"b\"],\"name\":\"name+ &1\"}"), Users::signedIn},
    {"AreaService::searchAccessibleMember", [] { return AreaService().searchAccessibleMember(QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/areaChannelSettings/v1/searchAreaMember", {}, QByteArray("{\"area\":\"area+ &1\",\"name\":\"\"}"), Users::signedIn},
    {"AreaService::searchBannedMemberList", [] { return AreaService().searchBannedMemberList(QStringLiteral("area+ &1"), QStringLiteral("name+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/areaSettings/v1/blocks", {{"area", "area+ &1"}, {"name", "name+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::block", [] { return AreaService().block(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/block", {{"area", "area+ &1"}, {"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::unblock", [] { return AreaService().unblock(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/unblock", {{"area", "area+ &1"}, {"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::disableVoice", [] { return AreaService().disableVoice(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), QStringLiteral("intervalId+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/member/v1/disableVoice", {{"area", "area+ &1"}, {"target", "target+ &1"}, {"intervalId", "intervalId+ &1"}}, QByteArray("{\"area\":\"area+ &1\",\"target\":\"target+ &1\",\"intervalId\":\"intervalId+ &1\"}"), Users::signedIn},
    {"AreaService::disableText", [] { return AreaService().disableText(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), QStringLiteral("intervalId+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/member/v1/disableText", {{"area", "area+ &1"}, {"target", "target+ &1"}, {"intervalId", "intervalId+ &1"}}, QByteArray("{\"area\":\"area+ &1\",\"target\":\"target+ &1\",\"intervalId\":\"intervalId+ &1\"}"), Users::signedIn},
    {"AreaService::recoverVoice", [] { return AreaService().recoverVoice(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/member/v1/recoverVoice", {{"area", "area+ &1"}, {"target", "target+ &1"}}, QByteArray("{\"area\":\"area+ &1\",\"target\":\"target+ &1\"}"), Users::signedIn},
    {"AreaService::recoverText", [] { return AreaService().recoverText(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/member/v1/recoverText", {{"area", "area+ &1"}, {"target", "target+ &1"}}, QByteArray("{\"area\":\"area+ &1\",\"target\":\"target+ &1\"}"), Users::signedIn},
    {"AreaService::disableVoiceSelector", [] { return AreaService().disableVoiceSelector(kUid, kSignature); }, "GET", "/client/v1/list/v1/area/v1/disableVoiceSelector", {}, std::nullopt, Users::signedIn},
    {"AreaService::disableTextSelector", [] { return AreaService().disableTextSelector(kUid, kSignature); }, "GET", "/client/v1/list/v1/area/v1/disableTextSelector", {}, std::nullopt, Users::signedIn},
    {"AreaService::gapTextSelector", [] { return AreaService().gapTextSelector(kUid, kSignature); }, "GET", "/client/v1/list/v1/area/v1/gapTextSelector", {}, std::nullopt, Users::signedIn},
    {"AreaService::updateMemberRole", [] { return AreaService().updateMemberRole(QStringLiteral("role+ &1"), QStringLiteral("target+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/member/v1/updateMemberRole", {}, QByteArray("{\"role\":\"role+ &1\",\"target\":\"target+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::areaRolePrivileges", [] { return AreaService().areaRolePrivileges(QStringLiteral("role+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/areaSettings/v1/areaRolePrivileges", {{"role", "role+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::editRolePrivilege", [] { return AreaService().editRolePrivilege(Json::array({"a", "b"}), QStringLiteral("area+ &1"), QStringLiteral("role+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/areaSettings/v1/editRolePrivilege", {}, QByteArray("{\"privileges\":[\"a\",\"b\"],\"area\":\"area+ &1\",\"role\":\"role+ &1\"}"), Users::signedIn},
    {"AreaService::editAreaRoleName", [] { return AreaService().editAreaRoleName(QStringLiteral("name+ &1"), QStringLiteral("area+ &1"), QStringLiteral("role+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/areaSettings/v1/editAreaRoleName", {}, QByteArray("{\"name\":\"name+ &1\",\"area\":\"area+ &1\",\"role\":\"role+ &1\"}"), Users::signedIn},
    {"AreaService::removeFromChannel", [] { return AreaService().removeFromChannel(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/member/v1/removeFromChannel", {{"area", "area+ &1"}, {"channel", "channel+ &1"}, {"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::moveLowerLevel", [] { return AreaService().moveLowerLevel(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), QStringLiteral("toChannel+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/member/v1/moveLowerLevel", {}, QByteArray("{\"area\":\"area+ &1\",\"channel\":\"channel+ &1\",\"toChannel\":\"toChannel+ &1\"}"), Users::signedIn},
    {"AreaService::dragInto", [] { return AreaService().dragInto(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), QStringLiteral("toChannel+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/member/v1/dragInto", {}, QByteArray("{\"area\":\"area+ &1\",\"channel\":\"channel+ &1\",\"toChannel\":\"toChannel+ &1\",\"target\":\"target+ &1\"}"), Users::signedIn},
    {"AreaService::fetchChannelInfo", [] { return AreaService().fetchChannelInfo(QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/channel/v1/info", {{"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::copy", [] { return AreaService().copy(QStringLiteral("channel+ &1"), QStringLiteral("name+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/channel/v1/copy", {}, QByteArray("{\"channel\":\"channel+ &1\",\"name\":\"name+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::deleteChannel", [] { return AreaService().deleteChannel(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/channel/v1/delete", {{"channel", "channel+ &1"}, {"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::createGroup", [] { return AreaService().createGroup(QStringLiteral("name+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/group/v1/create", {}, QByteArray("{\"name\":\"name+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::changeGroup", [] { return AreaService().changeGroup(QStringLiteral("name+ &1"), QStringLiteral("id+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "PUT", "/client/v1/area/v1/group/v1/change", {}, QByteArray("{\"name\":\"name+ &1\",\"id\":\"id+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"AreaService::deleteGroup", [] { return AreaService().deleteGroup(QStringLiteral("id+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/group/v1/delete", {{"id", "id+ &1"}, {"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::groupDrag", [] { return AreaService().groupDrag(QStringLiteral("area+ &1"), QStringLiteral("before+ &1"), QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/area/v1/group/v1/drag", {{"area", "area+ &1"}, {"before", "before+ &1"}, {"target", "target+ &1"}}, QByteArray("{\"area\":\"area+ &1\",\"before\":\"before+ &1\",\"target\":\"target+ &1\"}"), Users::signedIn},
    {"AreaService::fetchChannelIdentity", [] { return AreaService().fetchChannelIdentity(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/areaChannelSettings/v1/privilege", {{"area", "area+ &1"}, {"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaService::editPrivilege", [] { return AreaService().editPrivilege(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), true, Json::array({"a", "b"}), Json::array({"a", "b"}), true, true, QStringLiteral("password+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/areaChannelSettings/v1/editPrivilege", {}, QByteArray("{\"area\":\"area+ &1\",\"channel\":\"channel+ &1\",\"secret\":true,\"accessible\":[\"a\",\"b\"],\"accessibleMember\":[\"a\",\"b\"],\"hasPassword\":true,\"accessControlEnabled\":true,\"password\":\"password+ &1\"}"), Users::signedIn},
    {"AreaService::voiceInteractionStickerList", [] { return AreaService().voiceInteractionStickerList(QStringLiteral("channel+ &1"), Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/client/v1/area/v1/channel/v1/voiceInteractionStickerList", {}, QByteArray("{\"channel\":\"channel+ &1\",\"persons\":[\"a\",\"b\"]}"), Users::signedIn},
    {"AreaService::interactionStickerList", [] { return AreaService().interactionStickerList(kUid, kSignature); }, "GET", "/client/v1/interaction/v1/list", {}, std::nullopt, Users::signedIn},
    {"AreaService::interactionStickerSend", [] { return AreaService().interactionStickerSend(Json::array({"a", "b"}), QStringLiteral("target+ &1"), QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), kUid, kSignature); }, "POST", "/client/v1/interaction/v1/send", {}, QByteArray("{\"interactionStickerIds\":[\"a\",\"b\"],\"target\":\"target+ &1\",\"area\":\"area+ &1\",\"channel\":\"channel+ &1\"}"), Users::signedIn},
    {"AreaService::voiceDurationList", [] { return AreaService().voiceDurationList(Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/client/v1/friendship/v1/voiceDurationList", {}, QByteArray("{\"persons\":[\"a\",\"b\"]}"), Users::signedIn},
    {"AreaService::voiceStatistics", [] { return AreaService().voiceStatistics(Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/client/v1/friendship/v1/voiceStatistics", {}, QByteArray("{\"data\":[\"a\",\"b\"]}"), Users::signedIn},
    {"AreaServiceV2::fetchChannelMember", [] { return AreaServiceV2().fetchChannelMember(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/area/v2/channel/members", {{"area", "area+ &1"}, {"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaServiceV2::members", [] { return AreaServiceV2().members(QStringLiteral("area+ &1"), QStringLiteral("offset+ &1"), kUid, kSignature); }, "GET", "/area/v2/members", {{"area", "area+ &1"}, {"offset", "offset+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaServiceV2::searchMembers", [] { return AreaServiceV2().searchMembers(QStringLiteral("area+ &1"), QStringLiteral("memberName+ &1"), QStringLiteral("offset+ &1"), kUid, kSignature); }, "GET", "/area/v2/searchMembers", {{"area", "area+ &1"}, {"memberName", "memberName+ &1"}, {"offset", "offset+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaServiceV2::personRole", [] { return AreaServiceV2().personRole(QStringLiteral("area+ &1"), Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/area/v2/personRole", {{"area", "area+ &1"}, {"persons", "[a, b]"}}, QByteArray("{\"area\":\"area+ &1\",\"persons\":[\"a\",\"b\"]}"), Users::signedIn},
    {"AreaServiceV2::channelDragV2", [] { return AreaServiceV2().channelDragV2(QStringLiteral("area+ &1"), QStringLiteral("group+ &1"), QStringLiteral("channel+ &1"), Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/area/v2/channel/drag", {{"area", "area+ &1"}, {"group", "group+ &1"}, {"channel", "channel+ &1"}, {"channels", "[a, b]"}}, QByteArray("{\"area\":\"area+ &1\",\"group\":\"group+ &1\",\"channel\":\"channel+ &1\",\"channels\":[\"a\",\"b\"]}"), Users::signedIn},
    {"AreaServiceNew::getAreaModel", [] { return AreaServiceNew().getAreaModel(kUid, kSignature); }, "GET", "/v1/area/getAreaModel", {}, std::nullopt, Users::signedIn},
    {"AreaServiceNew::create", [] { return AreaServiceNew().create(QStringLiteral("name+ &1"), QStringLiteral("modelId+ &1"), kUid, kSignature); }, "POST", "/v1/area/createAreaByModel", {}, QByteArray("{\"name\":\"name+ &1\",\"modelId\":\"modelId+ &1\"}"), Users::signedIn},
    {"AreaSettingService::deleteArea", [] { return AreaSettingService().deleteArea(QStringLiteral("area+ &1"), QStringLiteral("phone+ &1"), QStringLiteral("code+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/delete", {{"area", "area+ &1"}, {"phone", "phone+ &1"}, {"code", "code+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaSettingService::transferArea", [] { return AreaSettingService().transferArea(QStringLiteral("area+ &1"), QStringLiteral("target+ &1"), QStringLiteral("phone+ &1"), QStringLiteral("code+ &1"), kUid, kSignature); }, "POST", "/client/v1/area/v1/transfer", {}, QByteArray("{\"area\":\"area+ &1\",\"target\":\"target+ &1\",\"phone\":\"phone+ &1\",\"code\":\"code+ &1\"}"), Users::signedIn},
    {"AreaChannelSettingService::info", [] { return AreaChannelSettingService().info(QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/areaChannelSettings/v1/info", {{"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"AreaChannelSettingService::edit", [] { return AreaChannelSettingService().edit(QStringLiteral("channel+ &1"), QStringLiteral("name+ &1"), Json::array({8, 1}), Json::array(), 7, QStringLiteral("voiceQuality+ &1"), QStringLiteral("voiceDelay+ &1"), QStringLiteral("area+ &1"), Json(), kUid, kSignature); }, "POST", "/client/v1/area/v1/areaChannelSettings/v1/edit", {}, QByteArray("{\"channel\":\"channel+ &1\",\"name\":\"name+ &1\",\"disableVoice\":[8,1],\"disableText\":[],\"textGapSecond\":7,\"voiceQuality\":\"voiceQuality+ &1\",\"voiceDelay\":\"voiceDelay+ &1\",\"area\":\"area+ &1\",\"maxMember\":null}"), Users::signedIn},
    {"MyAreasService::findAreaById", [] { return MyAreasService().findAreaById(QStringLiteral("code+ &1"), kUid, kSignature); }, "GET", "/client/v1/area/v1/find", {{"code", "code+ &1"}}, std::nullopt, Users::signedIn},
    {"MyAreasService::quitArea", [] { return MyAreasService().quitArea(QStringLiteral("area+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/area/v1/quit", {{"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"MyAreasService::visitArea", [] { return MyAreasService().visitArea(kUid, kSignature); }, "GET", "/client/v1/area/v1/home/v1/visitArea", {}, std::nullopt, Users::signedIn},
    {"MyAreasServiceV2::fetchAreaList", [] { return MyAreasServiceV2().fetchAreaList(kUid, kSignature); }, "GET", "/userSubscribeArea/v1/list", {}, std::nullopt, Users::signedIn},
    {"MyAreasServiceV2::sortAreas", [] { return MyAreasServiceV2().sortAreas(Json::array({"a", "b"}), kUid, kSignature); }, "POST", "/userSubscribeArea/v1/sortChange", {}, QByteArray("{\"areas\":[\"a\",\"b\"]}"), Users::signedIn},
    {"ChannelInviteService::getInviteLink", [] { return ChannelInviteService().getInviteLink(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/invite/v1/inviteLink", {{"area", "area+ &1"}, {"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"ChannelInviteService::inviteToArea", [] { return ChannelInviteService().inviteToArea(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), kUid, kSignature); }, "GET", "/invite/v1/token", {{"area", "area+ &1"}, {"channel", "channel+ &1"}}, std::nullopt, Users::signedIn},
    {"ChannelInviteService::getAreaDetailFromToken", [] { return ChannelInviteService().getAreaDetailFromToken(QStringLiteral("token+ &1"), kUid, kSignature); }, "GET", "/invite/v1/tokenDetail", {{"token", "token+ &1"}}, std::nullopt, Users::signedIn},
    {"ChannelInviteService::getAreaDetailFromCode", [] { return ChannelInviteService().getAreaDetailFromCode(QStringLiteral("code+ &1"), kUid, kSignature); }, "GET", "/invite/v1/codeDetail", {{"code", "code+ &1"}}, std::nullopt, Users::signedIn},
    {"InvitationRewardsSerivce::fetch", [] { return InvitationRewardsSerivce().fetch(kUid, kSignature); }, "GET", "/inviteActivity/v2/userInviteActivityDetail", {}, std::nullopt, Users::signedIn},
    {"InvitationRewardsSerivce::getRewards", [] { return InvitationRewardsSerivce().getRewards(QStringLiteral("prizeType+ &1"), kUid, kSignature); }, "POST", "/inviteActivity/v2/prizeReceive", {}, QByteArray("{\"prizeType\":\"prizeType+ &1\"}"), Users::signedIn},
    {"InvitationRewardsSerivce::submit", [] { return InvitationRewardsSerivce().submit(QStringLiteral("inviteCode+ &1"), kUid, kSignature); }, "POST", "/inviteActivity/v1/submitInviter", {}, QByteArray("{\"inviteCode\":\"inviteCode+ &1\"}"), Users::signedIn},
    {"DiscoverService::bannerInfo", [] { return DiscoverService().bannerInfo(kUid, kSignature); }, "GET", "/v1/discovery/banner", {}, std::nullopt, Users::signedIn},
    {"DiscoverService::publicInfo", [] { return DiscoverService().publicInfo(kUid, kSignature); }, "GET", "/v1/discovery/public", {{"size", "100"}, {"page", "1"}}, std::nullopt, Users::signedIn},
    {"DiscoverService::recommendInfo", [] { return DiscoverService().recommendInfo(kUid, kSignature); }, "GET", "/v1/discovery/recommend", {{"size", "100"}, {"page", "1"}}, std::nullopt, Users::signedIn},
    {"DiscoverService::searchInfo", [] { return DiscoverService().searchInfo(QStringLiteral("keyword+ &1"), kUid, kSignature); }, "POST", "/v1/discovery/search", {}, QByteArray("{\"keyword\":\"keyword+ &1\"}"), Users::signedIn},
    {"LoginService::logOut", [] { return LoginService().logOut(kUid, kSignature); }, "DELETE", "/client/v1/login/v1/logout", {}, std::nullopt, Users::signedIn},
    {"LoginService::exit", [] { return LoginService().exit(kUid, kSignature); }, "DELETE", "/client/v1/login/v1/exit", {}, std::nullopt, Users::signedIn},
    {"SmsService::sendSmsCode", [] { return SmsService().sendSmsCode(QStringLiteral("phone+ &1"), QStringLiteral("randStr+ &1"), QStringLiteral("ticket+ &1")); }, "POST", "/client/v1/sms/v1/sendSmsCode", {}, QByteArray("{\"phone\":\"phone+ &1\",\"randStr\":\"randStr+ &1\",\"ticket\":\"ticket+ &1\"}"), Users::none},
    {"SmsService::verifySmsCode", [] { return SmsService().verifySmsCode(QStringLiteral("phone+ &1"), QStringLiteral("smsCode+ &1"), kUid, kSignature); }, "POST", "/client/v1/sms/v1/verifySmsCode", {}, QByteArray("{\"phone\":\"phone+ &1\",\"smsCode\":\"smsCode+ &1\"}"), Users::signedIn},
    {"OtherLoginService::loginQuery", [] { return OtherLoginService().loginQuery(QStringLiteral("state+ &1")); }, "GET", "/v1/login/loginQuery", {{"state", "state+ &1"}}, std::nullopt, Users::none},
    {"OtherBindingService::getWxBindingUrl", [] { return OtherBindingService().getWxBindingUrl(kUid, kSignature); }, "GET", "/client/v1/person/v1/wxBindUrl", {}, std::nullopt, Users::signedIn},
    {"OtherBindingService::unBindWx", [] { return OtherBindingService().unBindWx(kUid, kSignature); }, "PUT", "/client/v1/person/v1/unBindWx", {}, std::nullopt, Users::signedIn},
    {"UserService::getSelfDetail", [] { return UserService().getSelfDetail(kUid, kSignature); }, "GET", "/client/v1/person/v1/selfDetail", {{"uid", "10001"}}, std::nullopt, Users::signedIn},
    {"UserService::setUserName", [] { return UserService().setUserName(QStringLiteral("name+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/name", {}, QByteArray("{\"uid\":\"10001\",\"name\":\"name+ &1\"}"), Users::signedIn},
    {"UserService::createUserName", [] { return UserService().createUserName(QStringLiteral("name+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/createName", {}, QByteArray("{\"uid\":\"10001\",\"name\":\"name+ &1\"}"), Users::signedIn},
    {"UserService::setIntroduction", [] { return UserService().setIntroduction(QStringLiteral("introduction+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/introduction", {}, QByteArray("{\"introduction\":\"introduction+ &1\"}"), Users::signedIn},
    {"UserService::setPid", [] { return UserService().setPid(QStringLiteral("pid+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/pid", {}, QByteArray("{\"uid\":\"10001\",\"pid\":\"pid+ &1\"}"), Users::signedIn},
    {"UserService::updateAvatar", [] { return UserService().updateAvatar(QStringLiteral("path+ &1"), kUid, kSignature); }, "POST", "/client/v1/person/v1/avatar", {}, QByteArray("{\"path\":\"path+ &1\"}"), Users::signedIn},
    {"UserService::updateBanner", [] { return UserService().updateBanner(QStringLiteral("path+ &1"), kUid, kSignature); }, "POST", "/client/v1/person/v1/banner", {}, QByteArray("{\"path\":\"path+ &1\"}"), Users::signedIn},
    {"UserService::setPhone", [] { return UserService().setPhone(QStringLiteral("phone+ &1"), QStringLiteral("code+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/phone", {}, QByteArray("{\"uid\":\"10001\",\"phone\":\"phone+ &1\",\"code\":\"code+ &1\"}"), Users::signedIn},
    {"UserService::setPassword", [] { return UserService().setPassword(QStringLiteral("password+ &1"), QStringLiteral("code+ &1"), QStringLiteral("phone+ &1"), kUid, kSignature); }, "PUT", "/client/v1/person/v1/password", {}, QByteArray("{\"password\":\"password+ &1\",\"code\":\"code+ &1\",\"phone\":\"phone+ &1\"}"), Users::signedIn},
    {"UserService::getPasswordSet", [] { return UserService().getPasswordSet(QStringLiteral("phone+ &1")); }, "GET", "/client/v1/person/v1/passwordSet", {{"phone", "phone+ &1"}}, std::nullopt, Users::none},
    {"UserService::disable", [] { return UserService().disable(kUid, kSignature); }, "PUT", "/client/v1/person/v1/disable", {}, std::nullopt, Users::signedIn},
    {"UserService::againstDisable", [] { return UserService().againstDisable(kUid, kSignature); }, "PUT", "/client/v1/person/v1/enabled", {}, std::nullopt, Users::signedIn},
    {"DeviceService::lastInfo", [] { return DeviceService().lastInfo(kUid, kSignature); }, "GET", "/device/v1/lastInfo", {}, std::nullopt, Users::signedIn},
    {"FriendshipService::find", [] { return FriendshipService().find(QStringLiteral("pid+ &1"), kUid, kSignature); }, "GET", "/client/v1/friendship/v1/find", {{"pid", "pid+ &1"}}, std::nullopt, Users::signedIn},
    {"FriendshipService::request", [] { return FriendshipService().request(QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/friendship/v1/request", {{"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"FriendshipService::response", [] { return FriendshipService().response(QStringLiteral("target+ &1"), true, kUid, kSignature); }, "PATCH", "/client/v1/friendship/v1/response", {{"target", "target+ &1"}, {"agree", "true"}}, std::nullopt, Users::signedIn},
    {"FriendshipService::remove", [] { return FriendshipService().remove(QStringLiteral("target+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/friendship/v1/remove", {{"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"FriendshipService::mutual", [] { return FriendshipService().mutual(QStringLiteral("target+ &1"), kUid, kSignature); }, "GET", "/client/v1/friendship/v1/mutual", {{"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"BlockService::add", [] { return BlockService().add(QStringLiteral("target+ &1"), kUid, kSignature); }, "PATCH", "/client/v1/block/v1/add", {{"target", "target+ &1"}}, std::nullopt, Users::signedIn},
    {"ListService::request", [] { return ListService().request(kUid, kSignature); }, "GET", "/client/v1/list/v1/request", {}, std::nullopt, Users::signedIn},
    {"ListService::blocked", [] { return ListService().blocked(kUid, kSignature); }, "GET", "/client/v1/list/v1/blocked", {}, std::nullopt, Users::signedIn},
    {"ListService::friendship", [] { return ListService().friendship(kUid, kSignature); }, "GET", "/client/v1/list/v1/friendship", {}, std::nullopt, Users::signedIn},
    {"PersonService::fetchDisturbData", [] { return PersonService().fetchDisturbData(kUid, kSignature); }, "GET", "/person/v1/userNoticeSetting/noticeSetting", {}, std::nullopt, Users::signedIn},
    {"PersonService::setAreaDisturb", [] { return PersonService().setAreaDisturb(QStringLiteral("area+ &1"), Json{{"k", 1}}, kUid, kSignature); }, "POST", "/person/v1/userNoticeSetting/areaDisturb", {}, QByteArray("{\"area\":\"area+ &1\",\"notDisturb\":{\"k\":1}}"), Users::signedIn},
    {"PersonService::setChannelDisturb", [] { return PersonService().setChannelDisturb(QStringLiteral("area+ &1"), QStringLiteral("channel+ &1"), Json{{"k", 1}}, kUid, kSignature); }, "POST", "/person/v1/userNoticeSetting/channelDisturb", {}, QByteArray("{\"area\":\"area+ &1\",\"channel\":\"channel+ &1\",\"notDisturb\":{\"k\":1}}"), Users::signedIn},
    {"PlayStateService::savaPlayingSateDisplay", [] { return PlayStateService().savaPlayingSateDisplay(Json{{"k", 1}}, kUid, kSignature); }, "POST", "/person/v1/privacy/savaPlayingSateDisplay", {}, QByteArray("{\"uid\":\"10001\",\"displayPlayingState\":{\"k\":1}}"), Users::signedIn},
    {"PlayStateService::getPersonPlayingStateSelector", [] { return PlayStateService().getPersonPlayingStateSelector(kUid, kSignature); }, "GET", "/person/v1/playingState/getSelectors", {}, std::nullopt, Users::signedIn},
    {"PlayStateService::savePersonPlayingStateSelector", [] { return PlayStateService().savePersonPlayingStateSelector(Json{{"k", 1}}, kUid, kSignature); }, "POST", "/person/v1/playingState/saveSelector", {}, QByteArray("{\"playingState\":{\"k\":1}}"), Users::signedIn},
    {"PrivacySettingService::getPrivacyInfo", [] { return PrivacySettingService().getPrivacyInfo(kUid, kSignature); }, "GET", "/client/v1/person/v1/privacy/v1/query", {}, std::nullopt, Users::signedIn},
    {"PrivacySettingService::privacySettingUpdate", [] { return PrivacySettingService().privacySettingUpdate(Json{{"k", 1}}, Json{{"k", 1}}, Json{{"k", 1}}, Json{{"k", 1}}, kUid, kSignature); }, "PUT", "/client/v1/person/v1/privacy/v1/edit", {}, QByteArray("{\"areaMemberAdd\":{\"k\":1},\"notFriendChat\":{\"k\":1},\"everyoneAdd\":{\"k\":1},\"withFriendAdd\":{\"k\":1},\"uid\":\"10001\"}"), Users::signedIn},
    {"NotificationSettingService::getPersonNotificationSetting", [] { return NotificationSettingService().getPersonNotificationSetting(kUid, kSignature); }, "GET", "/client/v1/person/v1/notification/v1/query", {}, std::nullopt, Users::signedIn},
    {"VoiceSettingService::getVoiceSettingInfo", [] { return VoiceSettingService().getVoiceSettingInfo(kUid, kSignature); }, "GET", "/client/v1/settings/v1/mixer", {}, std::nullopt, Users::signedIn},
    {"VoiceSettingService::getVoiceSettingHotkey", [] { return VoiceSettingService().getVoiceSettingHotkey(kUid, kSignature); }, "GET", "/client/v1/settings/v1/shortcuts", {}, std::nullopt, Users::signedIn},
    {"VoiceSettingService::setVoiceSettingHotkey", [] { return VoiceSettingService().setVoiceSettingHotkey(QStringLiteral("shortcuts+ &1"), kUid, kSignature); }, "POST", "/client/v1/settings/v1/shortcutsUpdate", {}, QByteArray("{\"shortcuts\":\"shortcuts+ &1\"}"), Users::signedIn},
    {"OnboardService::noviceGuide", [] { return OnboardService().noviceGuide(kUid, kSignature); }, "GET", "/client/v1/person/v1/noviceGuide", {}, std::nullopt, Users::signedIn},
    {"OnboardService::postNoviceGuide", [] { return OnboardService().postNoviceGuide(Json{{"k", 1}}, kUid, kSignature); }, "POST", "/client/v1/person/v1/noviceGuide", {}, QByteArray("{\"content\":{\"k\":1}}"), Users::signedIn},
    {"EmojiService::fetch", [] { return EmojiService().fetch(kUid, kSignature); }, "GET", "/client/v1/roaming/v1/emojis", {}, std::nullopt, Users::signedIn},
    {"StickerService::list", [] { return StickerService().list(kUid, kSignature); }, "GET", "/client/v1/sticker/v1/list", {}, std::nullopt, Users::signedIn},
    {"StickerService::addById", [] { return StickerService().addById(QStringLiteral("stickerId+ &1"), kUid, kSignature); }, "PUT", "/client/v1/sticker/v1/addById", {}, QByteArray("{\"stickerId\":\"stickerId+ &1\"}"), Users::signedIn},
    {"StickerService::addByPath", [] { return StickerService().addByPath(QStringLiteral("path+ &1"), true, QStringLiteral("hash+ &1"), kUid, kSignature); }, "POST", "/client/v1/sticker/v1/add", {}, QByteArray("{\"path\":\"path+ &1\",\"animated\":true,\"hash\":\"hash+ &1\"}"), Users::signedIn},
    {"StickerService::remove", [] { return StickerService().remove(QStringLiteral("stickerId+ &1"), kUid, kSignature); }, "DELETE", "/client/v1/sticker/v1/remove", {{"stickerId", "stickerId+ &1"}}, std::nullopt, Users::signedIn},
    {"RTCServiceReport::publicChatReport", [] { return RTCServiceReport().publicChatReport(QStringLiteral("channel+ &1"), QStringLiteral("messageId+ &1"), QStringLiteral("reportTitle+ &1"), QStringLiteral("reportDescription+ &1"), kUid, kSignature); }, "POST", "/rtc/v1/gimAction/v1/report", {}, QByteArray("{\"channel\":\"channel+ &1\",\"messageId\":\"messageId+ &1\",\"reportTitle\":\"reportTitle+ &1\",\"reportDescription\":\"reportDescription+ &1\"}"), Users::signedIn},
    {"RTCServiceReport::privateChatReport", [] { return RTCServiceReport().privateChatReport(QStringLiteral("channel+ &1"), QStringLiteral("messageId+ &1"), QStringLiteral("reportTitle+ &1"), QStringLiteral("reportDescription+ &1"), kUid, kSignature); }, "POST", "/rtc/v1/imAction/v1/report", {}, QByteArray("{\"channel\":\"channel+ &1\",\"messageId\":\"messageId+ &1\",\"reportTitle\":\"reportTitle+ &1\",\"reportDescription\":\"reportDescription+ &1\"}"), Users::signedIn},
    {"RobotService::info", [] { return RobotService().info(QStringLiteral("type+ &1"), kUid, kSignature); }, "GET", "/robot/v1/info", {{"type", "type+ &1"}}, std::nullopt, Users::signedIn},
    {"RobotService::interactions", [] { return RobotService().interactions(QStringLiteral("type+ &1"), QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), Json{{"k", 1}}, kUid, kSignature); }, "POST", "/robot/v1/interactions", {}, QByteArray("{\"type\":\"type+ &1\",\"channel\":\"channel+ &1\",\"area\":\"area+ &1\",\"data\":{\"k\":1}}"), Users::signedIn},
    {"RobotService::clientPrepare", [] { return RobotService().clientPrepare(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), QStringLiteral("songName+ &1"), QStringLiteral("artist+ &1"), QStringLiteral("channelVender+ &1"), kUid, kSignature); }, "POST", "/robot/v1/clientMusicRobot/prepare", {}, QByteArray("{\"channel\":\"channel+ &1\",\"area\":\"area+ &1\",\"songName\":\"songName+ &1\",\"artist\":\"artist+ &1\",\"channelVender\":\"channelVender+ &1\"}"), Users::signedIn},
    {"RobotService::clientMusicRobotPlaying", [] { return RobotService().clientMusicRobotPlaying(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "GET", "/robot/v1/clientMusicRobot/channelPlaying", {{"channel", "channel+ &1"}, {"area", "area+ &1"}}, std::nullopt, Users::signedIn},
    {"RobotService::clientPlay", [] { return RobotService().clientPlay(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/robot/v1/clientMusicRobot/play", {}, QByteArray("{\"channel\":\"channel+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"RobotService::clientPause", [] { return RobotService().clientPause(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/robot/v1/clientMusicRobot/pause", {}, QByteArray("{\"channel\":\"channel+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"RobotService::clientQuit", [] { return RobotService().clientQuit(QStringLiteral("channel+ &1"), QStringLiteral("area+ &1"), kUid, kSignature); }, "POST", "/robot/v1/clientMusicRobot/quit", {{"channel", "channel+ &1"}, {"area", "area+ &1"}}, QByteArray("{\"channel\":\"channel+ &1\",\"area\":\"area+ &1\"}"), Users::signedIn},
    {"ScreenShareApiService::getScreenShareSign", [] { return ScreenShareApiService().getScreenShareSign(QStringLiteral("optType+ &1"), QStringLiteral("channel+ &1"), QStringLiteral("dimensions+ &1"), QStringLiteral("framerate+ &1"), QStringLiteral("pid+ &1"), kUid, kSignature); }, "GET", "/screenSharing/v1/sign", {{"optType", "optType+ &1"}, {"channel", "channel+ &1"}, {"dimensions", "dimensions+ &1"}, {"framerate", "framerate+ &1"}, {"pid", "pid+ &1"}}, std::nullopt, Users::signedIn},
    {"ScreenShareApiService::getScreenShareParams", [] { return ScreenShareApiService().getScreenShareParams(kUid, kSignature); }, "GET", "/screenSharing/v1/params", {}, std::nullopt, Users::signedIn},
    {"ScreenShareApiService::getScreenShareProStatus", [] { return ScreenShareApiService().getScreenShareProStatus(kUid, kSignature); }, "GET", "/screenSharing/v1/vipStatus", {}, std::nullopt, Users::signedIn},
    {"ScreenShareApiService::getScreenSharePurchasePlans", [] { return ScreenShareApiService().getScreenSharePurchasePlans(kUid, kSignature); }, "GET", "/screenSharing/v1/goods", {}, std::nullopt, Users::signedIn},
    {"ScreenShareApiService::generateScreenSharePurchasePayQrCode", [] { return ScreenShareApiService().generateScreenSharePurchasePayQrCode(7, QStringLiteral("payType+ &1"), kUid, kSignature); }, "POST", "/screenSharing/v1/createOrder", {}, QByteArray("{\"goodsId\":7,\"payType\":\"payType+ &1\"}"), Users::signedIn},
    {"ScreenShareApiServiceV2::claimScreenSharePro", [] { return ScreenShareApiServiceV2().claimScreenSharePro(kUid, kSignature); }, "POST", "/screenSharing/v2/betaVipReceive", {}, QByteArray("{}"), Users::signedIn},
    {"ScreenShareApiServiceV2::getScreenShareProReceiveStatus", [] { return ScreenShareApiServiceV2().getScreenShareProReceiveStatus(kUid, kSignature); }, "GET", "/screenSharing/v2/betaVipHasReceived", {}, std::nullopt, Users::signedIn},
    {"MemberPriceService::list", [] { return MemberPriceService().list(kUid, kSignature); }, "GET", "/client/v1/order/v1/vipList", {}, std::nullopt, Users::signedIn},
    {"MemberOrderService::generate", [] { return MemberOrderService().generate(QStringLiteral("paymentType+ &1"), 7, kUid, kSignature); }, "POST", "/client/v1/order/v1/create", {}, QByteArray("{\"paymentType\":\"paymentType+ &1\",\"vipId\":7}"), Users::signedIn},
    {"GeneralService::settings", [] { return GeneralService().settings(); }, "GET", "/general/v1/settings", {}, std::nullopt, Users::none},
    {"GeneralService::speech", [] { return GeneralService().speech(); }, "GET", "/general/v1/speech", {}, std::nullopt, Users::empty},
    {"RemoteVersionService::checkLatestAppVersion", [] { return RemoteVersionService().checkLatestAppVersion(QStringLiteral("version+ &1"), QStringLiteral("versionNumber+ &1"), QStringLiteral("commitId+ &1")); }, "GET", "/version/v1/software", {{"version", "version+ &1"}, {"versionNumber", "versionNumber+ &1"}, {"commitId", "commitId+ &1"}}, std::nullopt, Users::empty},
    {"AreaService::removeSelfFromChannel", [] { return AreaService().removeSelfFromChannel("20001", "v1", kUid, kSignature); }, "DELETE", "/client/v1/area/v1/member/v1/removeFromChannel", {{"area", "20001"}, {"channel", "v1"}, {"target", "10001"}}, std::nullopt, Users::signedIn},
    {"AreaService::enterChannel", [] { return AreaService().enterChannel("VOICE", "20001", "v1", kUid, kSignature, "c1", "20001", "p@ss word"); }, "PATCH", "/client/v1/area/v1/channel/v1/enter", {{"type", "VOICE"}, {"area", "20001"}, {"channel", "v1"}, {"fromChannel", "c1"}, {"fromArea", "20001"}}, QByteArray(R"({"type":"VOICE","area":"20001","channel":"v1","fromChannel":"c1","fromArea":"20001","password":"p@ss word"})"), Users::signedIn},
    {"AreaService::createChannel", [] { return AreaService().createChannel("新频道", "g1", "TEXT", "TRTC", "20001", Json::array({16}), std::nullopt, kUid, kSignature); }, "POST", "/client/v1/area/v1/channel/v1/create", {}, QByteArray(R"({"name":"新频道","group":"g1","secret":false,"type":"TEXT","vender":"TRTC","area":"20001","accessible":[16],"accessibleMember":[]})"), Users::signedIn},
    {"AreaService::createChannel(max)", [] { return AreaService().createChannel("语音", "g2", "VOICE", "TRTC", "20001", Json::array(), 5, kUid, kSignature); }, "POST", "/client/v1/area/v1/channel/v1/create", {}, QByteArray(R"({"name":"语音","group":"g2","secret":false,"type":"VOICE","vender":"TRTC","area":"20001","accessible":[],"accessibleMember":[],"maxMember":5})"), Users::signedIn},
    {"LoginService::login", [] { return LoginService().login(LoginDTO{false, "123456", "SMSCODE", "13800000001", true, DeviceDTO{"D", "TBD", "8", "D", "os", "os", "TBD", "TBD", "1.0.0"}}); }, "POST", "/client/v1/login/v1/login", {}, QByteArray(R"({"auto":false,"code":"123456","loginType":"SMSCODE","phone":"13800000001","autoRegister":true,"deviceId":"D","deviceRam":"TBD","deviceProcessor":"8","loggedIn":"D","osEdition":"os","osVersion":"os","resolution":"TBD","graphics":"TBD","clientVersion":"1.0.0"})"), Users::none},
    {"LoginService::login(MOBILE_AUTH)", [] { return LoginService().login(LoginDTO{false, "operator-token", "MOBILE_AUTH", "", false, DeviceDTO{"D", "TBD", "8", "D", "os", "os", "TBD", "TBD", "1.0.0"}}); }, "POST", "/client/v1/login/v1/login", {}, QByteArray(R"({"auto":false,"code":"","loginType":"MOBILE_AUTH","phone":"","autoRegister":false,"deviceId":"D","deviceRam":"TBD","deviceProcessor":"8","loggedIn":"D","osEdition":"os","osVersion":"os","resolution":"TBD","graphics":"TBD","clientVersion":"1.0.0","mobileAuthToken":"operator-token"})"), Users::none},
    {"LoginService::autoLogin", [] { return LoginService().autoLogin(LoginDTO{false, "sig-10001", "PASSWORD", "13800000001", true, DeviceDTO{"D", "TBD", "8", "D", "os", "os", "TBD", "TBD", "1.0.0"}}, kUid, kSignature); }, "POST", "/client/v1/login/v1/autoLogin", {}, QByteArray(R"({"auto":true,"code":"sig-10001","loginType":"SIGNATURE","phone":"13800000001","autoRegister":false,"deviceId":"D","deviceRam":"TBD","deviceProcessor":"8","loggedIn":"D","osEdition":"os","osVersion":"os","resolution":"TBD","graphics":"TBD","clientVersion":"1.0.0"})"), Users::signedIn},
    {"UserService::getInfo", [] { return UserService().getInfo("10002&x=1", kUid, kSignature); }, "GET", "/client/v1/person/v1/personInfo", {{"uid", "10002&x=1"}}, std::nullopt, Users::signedIn},
    {"UserService::getDetail", [] { return UserService().getDetail("10002", kUid, kSignature); }, "GET", "/client/v1/person/v1/personDetail", {{"uid", "10002"}}, std::nullopt, Users::signedIn},
    {"BlockService::remove", [] { return BlockService().remove("10003 #", kUid, kSignature); }, "DELETE", "/client/v1/block/v1/remove", {{"target", "10003 #"}}, std::nullopt, Users::signedIn},
    {"PlayStateService::savePersonPlayingState", [] { return PlayStateService().savePersonPlayingState("PLAYING", QString("12"), std::nullopt, kUid, kSignature); }, "POST", "/person/v1/playingState/save", {}, QByteArray(R"({"playingState":"PLAYING","selectorId":12,"gameId":null})"), Users::signedIn},
    {"PlayStateService::delPersonPlayingStateSelector", [] { return PlayStateService().delPersonPlayingStateSelector("34", kUid, kSignature); }, "POST", "/person/v1/playingState/delSelector", {}, QByteArray(R"({"id":34})"), Users::signedIn},
    {"NotificationSettingService::alterPersonNotificationSetting", [] { return NotificationSettingService().alterPersonNotificationSetting(Json{{"sound", "on"}, {"atAll", "off"}}, kUid, kSignature); }, "PUT", "/client/v1/person/v1/notification/v1/edit", {}, QByteArray(R"({"sound":"on","atAll":"off"})"), Users::signedIn},
    {"VoiceSettingService::setVoiceSettingInfo", [] { return VoiceSettingService().setVoiceSettingInfo(Json{{"volume", 80}}, kUid, kSignature); }, "POST", "/client/v1/settings/v1/mixerUpdate", {}, QByteArray(R"({"mixer":"{\"volume\":80}"})"), Users::signedIn},
    {"EmojiService::store", [] { return EmojiService().store(Json::array({"😀"}), kUid, kSignature); }, "POST", "/client/v1/roaming/v1/storeEmoji", {}, QByteArray(R"(["😀"])"), Users::signedIn},
    {"UploadImageService::getUploadUrl", [] { return UploadImageService().getUploadUrl(UploadImageType::areaBanner, kUid, kSignature); }, "POST", "/v1/upload/getAreaBannerPreSignUrl", {}, QByteArray("{}"), Users::signedIn},
    {"RTCServiceAudio::getUserSig", [] { return RTCServiceAudio().getUserSig(kUid, kSignature); }, "GET", "/client/v1/trtc/v1/userSign", {}, std::nullopt, Users::signedIn},
    {"RTCServiceAudio::getUserSig(all)", [] { return RTCServiceAudio().getUserSig(kUid, kSignature, QString("77"), "v1"); }, "GET", "/client/v1/trtc/v1/userSign", {{"signUid", "77"}, {"channel", "v1"}}, std::nullopt, Users::signedIn},
    {"ScreenShareApiService::updateScreenShareStateToServer", [] { return ScreenShareApiService().updateScreenShareStateToServer("20001", "v1", "START", std::nullopt, QString("1920x1080"), kUid, kSignature); }, "POST", "/screenSharing/v1/stateSave", {}, QByteArray(R"({"area":"20001","channel":"v1","state":"START","framerate":"","dimensions":"1920x1080"})"), Users::signedIn},
    {"WxLoginService::wxSDKLogin", [] { return WxLoginService().wxSDKLogin("wx-code"); }, "POST", "/login/v1/mobileWxLogin", {}, std::nullopt, Users::none},
    {"OtherLoginService::getWxLoginUrl", [] { return OtherLoginService().getWxLoginUrl(false); }, "POST", "/v1/login/wxLoginUrl", {}, std::nullopt, Users::none},
    {"OtherLoginService::wxLoginBindPhone", [] { return OtherLoginService().wxLoginBindPhone("13800000009", "123456", "union", "昵称"); }, "POST", "/v1/login/wxLoginBindPhone", {}, std::nullopt, Users::none},
    };
    return table;
}

QStringList familyNames(const RecordedRequest &request)
{
    QStringList names;
    for (const auto &header : request.headers) {
        const QString lower = QString::fromUtf8(header.first).toLower();
        if (lower.startsWith(QLatin1String("zeph_")) || lower.startsWith(QLatin1String("wendro-"))
            || lower == QLatin1String("connection") || lower == QLatin1String("accept")
            || lower == QLatin1String("content-type")) {
            names.append(lower);
        }
    }
    return names;
}

QStringList expectedNames(const std::optional<QString> &uid)
{
    QStringList names;
    for (const auto &header : http_api::ApiHeader::build(uid, uid)) {
        names.append(header.first.toLower());
    }
    return names;
}

class EndpointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
        const QString base = service.httpUrl().toString(QUrl::StripTrailingSlash);
        ApiBase::setApiBaseUrl(base);
        ApiBase::setVersionBaseUrl(base + QStringLiteral("/version/v1"));
        http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));
    }
    void TearDown() override { ApiBase::resetForTest(); }

    FakeService service;
};

TEST_F(EndpointsTest, everyMethodSendsItsVerbPathQueryBodyAndHeaders)
{
    for (const Row &row : rows()) {
        SCOPED_TRACE(row.name);
        service.clearRequests();
        ApiResponse response;
        try {
            response = test_support::runTask(row.call());
        } catch (const std::exception &error) {
            ADD_FAILURE() << row.name << ": " << error.what();
        }
        EXPECT_EQ(response.response.statusCode, 200);
        ASSERT_EQ(service.requests().size(), 1);
        const RecordedRequest &request = service.requests().first();
        EXPECT_EQ(request.method, QLatin1String(row.method));
        EXPECT_EQ(request.path, QString::fromUtf8(row.path));
        EXPECT_EQ(request.query.queryItems(QUrl::FullyDecoded), row.query);
        if (row.body) {
            EXPECT_EQ(request.body, *row.body);
        } else if (QLatin1String(row.method) == QLatin1String("GET") || QLatin1String(row.method) == QLatin1String("DELETE")) {
            EXPECT_TRUE(request.body.isEmpty());
        }
        const QStringList names = familyNames(request);
        switch (row.users) {
        case Users::signedIn:
            EXPECT_EQ(names, expectedNames(QString()));
            EXPECT_EQ(request.header("zeph_person"), kUid.toUtf8());
            EXPECT_EQ(request.header("Wendro-Signature"), kSignature.toUtf8());
            break;
        case Users::none:
            EXPECT_EQ(names.size(), 15);
            EXPECT_EQ(names, expectedNames(std::nullopt));
            break;
        case Users::empty:
            EXPECT_EQ(names, expectedNames(QString()));
            EXPECT_EQ(request.header("zeph_person"), QByteArray());
            EXPECT_EQ(request.header("zeph_signature"), QByteArray());
            break;
        }
    }
}

TEST_F(EndpointsTest, memberPagesAreNeverRepeatedButChannelMembersAreOnce)
{
    const timing::ScopedTimeScale scale(0.01);
    const struct {
        const char *path;
        std::function<QCoro::Task<ApiResponse>()> call;
        int attempts;
    } cases[] = {
        {"/area/v2/members", [] { return AreaServiceV2().members("20001", "0-49", kUid, kSignature); }, 1},
        {"/area/v2/searchMembers", [] { return AreaServiceV2().searchMembers("20001", "a", "0-49", kUid, kSignature); }, 1},
        {"/area/v2/channel/members", [] { return AreaServiceV2().fetchChannelMember("20001", "v1", kUid, kSignature); }, 2},
        {"/client/v1/area/v1/detail/v1/info", [] { return AreaService().fetchAreaInfo("20001", kUid, kSignature); }, 4},
    };
    for (const auto &c : cases) {
        service.clearRequests();
        service.route(QStringLiteral("GET"), QString::fromLatin1(c.path),
                      [](const RecordedRequest &) { return fake_service::Reply::withStatus(502); });
        const ApiResponse response = test_support::runTask(c.call());
        EXPECT_EQ(response.error, http_api::ApiResponseError::serverError) << c.path;
        EXPECT_EQ(service.requests().size(), c.attempts) << c.path;
    }
    EXPECT_EQ(AreaServiceV2::pageOffset({1, 3}), QStringLiteral("50-99,150-199"));
    EXPECT_EQ(AreaServiceV2::pageOffset({0, 2}), QStringLiteral("0-49,100-149"));
}

TEST_F(EndpointsTest, signInWithTheTestCodeGivesASignatureThatWorksForLaterCalls)
{
    const ApiResponse wrong = test_support::runTask(
        LoginService().login(LoginExt::local(false, "000000", "SMSCODE", "13800000001")));
    EXPECT_FALSE(wrong.status);
    const ApiResponse signedIn = test_support::runTask(
        LoginService().login(LoginExt::local(false, "123456", "SMSCODE", "13800000001")));
    ASSERT_TRUE(signedIn.status);
    const QString uid = QString::fromStdString((*signedIn.data)["uid"].get<std::string>());
    const QString signature = QString::fromStdString((*signedIn.data)["signature"].get<std::string>());
    EXPECT_EQ(uid, kUid);

    const ApiResponse areas = test_support::runTask(MyAreasServiceV2().fetchAreaList(uid, signature));
    ASSERT_TRUE(areas.status);
    EXPECT_EQ((*areas.data)[0]["area"], "20001");
    const ApiResponse channels = test_support::runTask(AreaService().fetchChannelList("20001", uid, signature));
    EXPECT_EQ((*channels.data)[0]["channels"][0]["id"], "c1");
    const ApiResponse page = test_support::runTask(
        AreaServiceV2().members("20001", AreaServiceV2::pageOffset({0}), uid, signature));
    EXPECT_EQ((*page.data)["userCount"], 4);
    const ApiResponse again = test_support::runTask(LoginService().autoLogin(LoginExt::autoLogin(signature, "13800000001"), uid, signature));
    EXPECT_TRUE(again.status);
}

TEST(EndpointFailuresTest, aSelectorIdThatIsNotANumberFailsBeforeSending)
{
    EXPECT_THROW((void)PlayStateService().delPersonPlayingStateSelector("x1", kUid, kSignature), std::invalid_argument);
}

} // namespace
