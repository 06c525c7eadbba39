#include "fake_service/api_routes.h"

namespace fake_service {

namespace {

enum class Kind { any, map, list, boolean, text };

struct Endpoint {
    const char *method;
    const char *path;
    Kind kind;
};

// Method and full path of every endpoint the client calls.
const Endpoint kEndpoints[] = {
    {"GET", "/client/v1/area/v1/detail/v1/info", Kind::map},
    {"GET", "/client/v1/area/v1/detail/v1/channels", Kind::list},
    {"GET", "/client/v1/area/v1/nameCount", Kind::any},
    {"PUT", "/client/v1/area/v1/areaSettings/v1/editAreaName", Kind::boolean},
    {"PUT", "/client/v1/area/v1/avatar", Kind::boolean},
    {"PUT", "/client/v1/area/v1/banner", Kind::boolean},
    {"POST", "/client/v1/area/v1/join", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/enter", Kind::map},
    {"GET", "/client/v1/area/v1/mutual", Kind::list},
    {"GET", "/client/v1/area/v1/member/v1/checkMemberState", Kind::map},
    {"GET", "/client/v1/area/v1/searchAreaMember", Kind::any},
    {"POST", "/client/v1/area/v1/areaSettings/v1/searchAreaMember", Kind::list},
    {"POST", "/client/v1/area/v1/areaChannelSettings/v1/searchAreaMember", Kind::list},
    {"GET", "/client/v1/area/v1/areaSettings/v1/blocks", Kind::any},
    {"DELETE", "/client/v1/area/v1/block", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/unblock", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/member/v1/disableVoice", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/member/v1/disableText", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/member/v1/recoverVoice", Kind::boolean},
    {"PATCH", "/client/v1/area/v1/member/v1/recoverText", Kind::boolean},
    {"GET", "/client/v1/list/v1/area/v1/disableVoiceSelector", Kind::list},
    {"GET", "/client/v1/list/v1/area/v1/disableTextSelector", Kind::list},
    {"GET", "/client/v1/list/v1/area/v1/gapTextSelector", Kind::list},
    {"PUT", "/client/v1/area/v1/member/v1/updateMemberRole", Kind::boolean},
    {"GET", "/client/v1/area/v1/areaSettings/v1/areaRolePrivileges", Kind::list},
    {"PUT", "/client/v1/area/v1/areaSettings/v1/editRolePrivilege", Kind::boolean},
    {"PUT", "/client/v1/area/v1/areaSettings/v1/editAreaRoleName", Kind::boolean},
    {"DELETE", "/client/v1/area/v1/member/v1/removeFromChannel", Kind::boolean},
    {"PUT", "/client/v1/area/v1/member/v1/moveLowerLevel", Kind::list},
    {"PUT", "/client/v1/area/v1/member/v1/dragInto", Kind::boolean},
    {"GET", "/client/v1/area/v1/channel/v1/info", Kind::any},
    {"POST", "/client/v1/area/v1/channel/v1/copy", Kind::any},
    {"DELETE", "/client/v1/area/v1/channel/v1/delete", Kind::boolean},
    {"POST", "/client/v1/area/v1/group/v1/create", Kind::any},
    {"PUT", "/client/v1/area/v1/group/v1/change", Kind::boolean},
    {"DELETE", "/client/v1/area/v1/group/v1/delete", Kind::any},
    {"PATCH", "/client/v1/area/v1/group/v1/drag", Kind::boolean},
    {"GET", "/client/v1/area/v1/areaChannelSettings/v1/privilege", Kind::any},
    {"POST", "/client/v1/area/v1/areaChannelSettings/v1/editPrivilege", Kind::boolean},
    {"POST", "/client/v1/area/v1/channel/v1/voiceInteractionStickerList", Kind::map},
    {"GET", "/client/v1/interaction/v1/list", Kind::list},
    {"POST", "/client/v1/interaction/v1/send", Kind::boolean},
    {"POST", "/client/v1/friendship/v1/voiceDurationList", Kind::list},
    {"POST", "/client/v1/friendship/v1/voiceStatistics", Kind::boolean},
    {"GET", "/area/v2/channel/members", Kind::list},
    {"GET", "/area/v2/members", Kind::map},
    {"GET", "/area/v2/searchMembers", Kind::map},
    {"POST", "/area/v2/personRole", Kind::list},
    {"POST", "/area/v2/channel/drag", Kind::boolean},
    {"GET", "/v1/area/getAreaModel", Kind::list},
    {"POST", "/v1/area/createAreaByModel", Kind::map},
    {"DELETE", "/client/v1/area/v1/delete", Kind::any},
    {"POST", "/client/v1/area/v1/transfer", Kind::any},
    {"GET", "/client/v1/area/v1/areaChannelSettings/v1/info", Kind::any},
    {"POST", "/client/v1/area/v1/areaChannelSettings/v1/edit", Kind::boolean},
    {"GET", "/client/v1/area/v1/find", Kind::any},
    {"DELETE", "/client/v1/area/v1/quit", Kind::any},
    {"GET", "/client/v1/area/v1/home/v1/visitArea", Kind::any},
    {"GET", "/userSubscribeArea/v1/list", Kind::list},
    {"POST", "/userSubscribeArea/v1/sortChange", Kind::any},
    {"GET", "/invite/v1/inviteLink", Kind::map},
    {"GET", "/invite/v1/token", Kind::map},
    {"GET", "/invite/v1/tokenDetail", Kind::map},
    {"GET", "/invite/v1/codeDetail", Kind::map},
    {"GET", "/inviteActivity/v2/userInviteActivityDetail", Kind::any},
    {"POST", "/inviteActivity/v2/prizeReceive", Kind::any},
    {"POST", "/inviteActivity/v1/submitInviter", Kind::any},
    {"GET", "/v1/discovery/banner", Kind::any},
    {"GET", "/v1/discovery/public", Kind::any},
    {"GET", "/v1/discovery/recommend", Kind::any},
    {"POST", "/v1/discovery/search", Kind::any},
    {"DELETE", "/client/v1/login/v1/logout", Kind::boolean},
    {"DELETE", "/client/v1/login/v1/exit", Kind::boolean},
    {"POST", "/client/v1/sms/v1/sendSmsCode", Kind::map},
    {"POST", "/client/v1/sms/v1/verifySmsCode", Kind::map},
    {"GET", "/v1/login/loginQuery", Kind::any},
    {"GET", "/client/v1/person/v1/wxBindUrl", Kind::any},
    {"PUT", "/client/v1/person/v1/unBindWx", Kind::any},
    {"GET", "/client/v1/person/v1/selfDetail", Kind::map},
    {"PUT", "/client/v1/person/v1/name", Kind::boolean},
    {"PUT", "/client/v1/person/v1/createName", Kind::boolean},
    {"PUT", "/client/v1/person/v1/introduction", Kind::map},
    {"PUT", "/client/v1/person/v1/pid", Kind::map},
    {"POST", "/client/v1/person/v1/avatar", Kind::map},
    {"POST", "/client/v1/person/v1/banner", Kind::map},
    {"PUT", "/client/v1/person/v1/phone", Kind::boolean},
    {"PUT", "/client/v1/person/v1/password", Kind::boolean},
    {"GET", "/client/v1/person/v1/passwordSet", Kind::boolean},
    {"PUT", "/client/v1/person/v1/disable", Kind::map},
    {"PUT", "/client/v1/person/v1/enabled", Kind::map},
    {"GET", "/device/v1/lastInfo", Kind::any},
    {"GET", "/client/v1/friendship/v1/find", Kind::map},
    {"PATCH", "/client/v1/friendship/v1/request", Kind::boolean},
    {"PATCH", "/client/v1/friendship/v1/response", Kind::any},
    {"DELETE", "/client/v1/friendship/v1/remove", Kind::any},
    {"GET", "/client/v1/friendship/v1/mutual", Kind::list},
    {"PATCH", "/client/v1/block/v1/add", Kind::any},
    {"GET", "/client/v1/list/v1/request", Kind::list},
    {"GET", "/client/v1/list/v1/blocked", Kind::list},
    {"GET", "/client/v1/list/v1/friendship", Kind::list},
    {"GET", "/person/v1/userNoticeSetting/noticeSetting", Kind::any},
    {"POST", "/person/v1/userNoticeSetting/areaDisturb", Kind::any},
    {"POST", "/person/v1/userNoticeSetting/channelDisturb", Kind::any},
    {"POST", "/person/v1/privacy/savaPlayingSateDisplay", Kind::boolean},
    {"GET", "/person/v1/playingState/getSelectors", Kind::list},
    {"POST", "/person/v1/playingState/saveSelector", Kind::map},
    {"GET", "/client/v1/person/v1/privacy/v1/query", Kind::map},
    {"PUT", "/client/v1/person/v1/privacy/v1/edit", Kind::boolean},
    {"GET", "/client/v1/person/v1/notification/v1/query", Kind::map},
    {"GET", "/client/v1/settings/v1/mixer", Kind::any},
    {"GET", "/client/v1/settings/v1/shortcuts", Kind::any},
    {"POST", "/client/v1/settings/v1/shortcutsUpdate", Kind::any},
    {"GET", "/client/v1/person/v1/noviceGuide", Kind::any},
    {"POST", "/client/v1/person/v1/noviceGuide", Kind::any},
    {"GET", "/client/v1/roaming/v1/emojis", Kind::list},
    {"GET", "/client/v1/sticker/v1/list", Kind::list},
    {"PUT", "/client/v1/sticker/v1/addById", Kind::map},
    {"POST", "/client/v1/sticker/v1/add", Kind::map},
    {"DELETE", "/client/v1/sticker/v1/remove", Kind::boolean},
    {"POST", "/rtc/v1/gimAction/v1/report", Kind::any},
    {"POST", "/rtc/v1/imAction/v1/report", Kind::any},
    {"GET", "/robot/v1/info", Kind::map},
    {"POST", "/robot/v1/interactions", Kind::any},
    {"POST", "/robot/v1/clientMusicRobot/prepare", Kind::map},
    {"GET", "/robot/v1/clientMusicRobot/channelPlaying", Kind::map},
    {"POST", "/robot/v1/clientMusicRobot/play", Kind::any},
    {"POST", "/robot/v1/clientMusicRobot/pause", Kind::any},
    {"POST", "/robot/v1/clientMusicRobot/quit", Kind::map},
    {"GET", "/screenSharing/v1/sign", Kind::map},
    {"GET", "/screenSharing/v1/params", Kind::list},
    {"GET", "/screenSharing/v1/vipStatus", Kind::map},
    {"GET", "/screenSharing/v1/goods", Kind::list},
    {"POST", "/screenSharing/v1/createOrder", Kind::map},
    {"POST", "/screenSharing/v2/betaVipReceive", Kind::boolean},
    {"GET", "/screenSharing/v2/betaVipHasReceived", Kind::map},
    {"GET", "/client/v1/order/v1/vipList", Kind::list},
    {"POST", "/client/v1/order/v1/create", Kind::map},
    {"GET", "/general/v1/settings", Kind::map},
    {"GET", "/general/v1/speech", Kind::map},
    {"GET", "/version/v1/software", Kind::map},
    {"PATCH", "/client/v1/area/v1/channel/v1/enter", Kind::boolean},
    {"POST", "/client/v1/area/v1/channel/v1/create", Kind::any},
    {"POST", "/client/v1/login/v1/login", Kind::map},
    {"POST", "/client/v1/login/v1/autoLogin", Kind::map},
    {"POST", "/login/v1/mobileWxLogin", Kind::map},
    {"POST", "/v1/login/wxLoginUrl", Kind::any},
    {"POST", "/v1/login/wxLoginBindPhone", Kind::any},
    {"GET", "/client/v1/person/v1/personInfo", Kind::map},
    {"GET", "/client/v1/person/v1/personDetail", Kind::map},
    {"DELETE", "/client/v1/block/v1/remove", Kind::any},
    {"POST", "/person/v1/playingState/save", Kind::boolean},
    {"POST", "/person/v1/playingState/delSelector", Kind::boolean},
    {"PUT", "/client/v1/person/v1/notification/v1/edit", Kind::boolean},
    {"POST", "/client/v1/settings/v1/mixerUpdate", Kind::text},
    {"POST", "/client/v1/roaming/v1/storeEmoji", Kind::any},
    {"POST", "/v1/upload/getUserAvatarPreSignUrl", Kind::map},
    {"POST", "/v1/upload/getUserBannerPreSignUrl", Kind::map},
    {"POST", "/v1/upload/getAreaAvatarPreSignUrl", Kind::map},
    {"POST", "/v1/upload/getAreaBannerPreSignUrl", Kind::map},
    {"POST", "/v1/upload/getStickerPreSignUrl", Kind::map},
    {"GET", "/client/v1/trtc/v1/userSign", Kind::map},
    {"POST", "/screenSharing/v1/stateSave", Kind::boolean},
};

Json emptyOf(Kind kind)
{
    switch (kind) {
    case Kind::map: return Json::object();
    case Kind::list: return Json::array();
    case Kind::boolean: return true;
    case Kind::text: return "";
    case Kind::any: return nullptr;
    }
    return nullptr;
}

} // namespace

Json envelope(const Json &data, bool status, const QString &message)
{
    Json body = Json::object();
    if (!data.is_null()) {
        body["data"] = data;
    }
    body["status"] = status;
    body["message"] = message;
    body["error"] = "";
    body["code"] = status ? "0" : "1";
    return body;
}

std::string requestText(const RecordedRequest &request, const char *key)
{
    const QString fromQuery = request.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    if (!fromQuery.isEmpty()) {
        return fromQuery.toStdString();
    }
    const Json body = request.json();
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                          : std::string();
}

QString requestUid(FakeService &service, const RecordedRequest &request)
{
    const QString uid = QString::fromUtf8(request.header("zeph_person"));
    if (!uid.isEmpty()) {
        return uid;
    }
    const std::string signature = request.header("zeph_signature").toStdString();
    const Json &sessions = service.data()["sessions"];
    if (!signature.empty() && sessions.is_object() && sessions.contains(signature)) {
        return QString::fromStdString(sessions[signature].get<std::string>());
    }
    return {};
}

void safeRoute(FakeService &service, const QString &method, const QString &path, RouteHandler handler)
{
    service.route(method, path, [handler = std::move(handler)](const RecordedRequest &request) {
        try {
            return handler(request);
        } catch (const std::exception &error) {
            return Reply::json(envelope(nullptr, false, QString::fromUtf8(error.what())), 400);
        }
    });
}

void seedApiData(FakeService &service)
{
    Json &data = service.data();
    if (data.contains("users")) {
        return;
    }
    auto user = [](const char *uid, const char *name, const char *phone, const char *pid) {
        return Json{{"uid", uid}, {"name", name}, {"phone", phone}, {"pid", pid}, {"avatar", ""}, {"banner", ""},
                    {"introduction", ""}, {"password", "Test1234"}, {"disabled", false}};
    };
    data["users"] = Json{{"10001", user("10001", "测试用户", "13800000001", "100001")},
                         {"10002", user("10002", "好友甲", "13800000002", "100002")},
                         {"10003", user("10003", "路人乙", "13800000003", "100003")}};
    // In the cooling-off period after asking for the account's deletion.
    data["users"]["19001"] = user("19001", "冷静期用户", "13800000099", "119001");
    data["users"]["19001"]["disabledStartTime"] = 1767225600000;
    data["sessions"] = Json{{"sig-10001", "10001"}};
    data["areas"] = Json{{"20001", {{"area", "20001"}, {"name", "测试区域"}, {"avatar", ""}, {"banner", ""},
                                    {"owner", "10001"}, {"code", "ABC123"},
                                    {"members", Json::array({"10001", "10002", "10003"})},
                                    {"admins", Json::array({"10003"})}}}};
    auto channel = [](const char *id, const char *name, const char *type) {
        return Json{{"type", type}, {"secret", false}, {"id", id}, {"name", name}, {"tag", "COMMON"},
                    {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}};
    };
    Json home = channel("home", "首页", "TEXT");
    home["tag"] = "HOME_PAGE";
    data["channelGroups"] = Json{{"20001", Json::array({
        Json{{"id", "g1"}, {"name", "文字频道"}, {"channels", Json::array({channel("c1", "大厅", "TEXT"), channel("c2", "闲聊", "TEXT"), home})}},
        Json{{"id", "g2"}, {"name", "语音频道"}, {"channels", Json::array({channel("v1", "语音一", "VOICE")})}},
        Json{{"id", "g3"}, {"name", "活动"}, {"channels", Json::array({channel("c3", "公告", "TEXT"), channel("v2", "语音二", "VOICE")})}},
    })}};
    // Enough areas for user 10001 that the area strip scrolls in a window of usual height.
    const char *const extraNames[] = {"设计小组", "读书会", "周末球队", "摄影角", "音乐社", "游戏开黑", "旅行计划",
                                      "美食分享", "编程交流", "电影夜", "跑步打卡"};
    Json joinedFirst = Json::array({"20001"});
    for (int i = 0; i < 11; ++i) {
        const std::string id = std::to_string(20002 + i);
        data["areas"][id] = Json{{"area", id}, {"name", extraNames[i]}, {"avatar", ""}, {"banner", ""},
                                 {"owner", i % 3 == 0 ? "10001" : "10002"}, {"code", "EXT" + id},
                                 {"members", Json::array({"10001", "10002"})}, {"admins", Json::array()}};
        data["channelGroups"][id] = Json::array({Json{{"id", "g-" + id}, {"name", "文字频道"},
            {"channels", Json::array({Json{{"type", "TEXT"}, {"secret", false}, {"id", "home-" + id}, {"name", "首页"}, {"tag", "HOME_PAGE"},
                {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}}})}}});
        joinedFirst.push_back(id);
    }
    data["disableTextSelector"] = Json::array({Json{{"label", "10分钟"}, {"seconds", 600}, {"id", "t10"}},
                                               Json{{"label", "1小时"}, {"seconds", 3600}, {"id", "t60"}}});
    data["disableVoiceSelector"] = Json::array({Json{{"label", "5分钟"}, {"seconds", 300}, {"id", "v5"}},
                                                Json{{"label", "1天"}, {"seconds", 86400}, {"id", "v1d"}}});
    data["memberStates"] = Json::object();
    data["voiceMembers"] = Json::object();
    data["channelPasswords"] = Json::object();
    data["joined"] = Json{{"10001", joinedFirst}, {"10002", Json::array({"20001"})},
                          {"10003", Json::array({"20001"})}};
    data["friends"] = Json{{"10001", Json::array({"10002"})}, {"10002", Json::array({"10001"})}};
    data["requests"] = Json{{"10001", Json::array({"10003"})}};
    data["blocked"] = Json::object();
    data["software"] = Json{{"note", "已是最新版本"}, {"strategy", 0}, {"file", ""}, {"sha256", ""}};
    // 10002's own sticker "s1" is the one the engine's seed sends in "大厅", so "添加到表情" on it works.
    data["userStickers"]["10002"] = Json::array({Json{{"id", "s1"}, {"file", "sticker/s1.png"}, {"animated", false}, {"hash", ""}}});
    data["settings"] = Json{{"agoraAppId", "fake-agora-app-id"}, {"captchaAppid", "2090000001"},
                            {"gameJson", "[]"}, {"areaDefaultAvatars", Json::array()},
                            {"inviteActivitySwitchV2", 2}};
    data["nextId"] = 30000;
    data["failures"] = Json::object();
    data["locks"] = Json::object();
    data["expired"] = Json::object();
    data["lastDevice"] = Json::object();
    // Named people the mention search of area 20001 finds besides its members, so typing "@"
    // and two letters narrows a long list; kept out of the member list itself.
    const char *const mentionNames[] = {"Aaron", "Abby", "Abel", "Adam", "Alice", "Amy", "Andy", "Anna", "Ben",
                                        "Bella", "Carl", "Cathy", "David", "Daisy", "Eric", "Emma", "Frank",
                                        "Grace", "Henry", "Ivy", "Jack", "Jane", "Kevin", "Lily", "Mike", "Nina",
                                        "Oscar", "Peter", "Rose", "Sam", "小明", "小红", "阿杰", "阿兰"};
    Json mentionable = Json::array();
    int next = 10101;
    for (const char *name : mentionNames) {
        const std::string uid = std::to_string(next);
        data["users"][uid] = user(uid.c_str(), name, "", std::to_string(next + 100000).c_str());
        data["users"][uid]["password"] = "";
        mentionable.push_back(uid);
        ++next;
    }
    data["mentionMembers"] = Json{{"20001", mentionable}};
}

void seedVoiceRooms(FakeService &service)
{
    seedApiData(service);
    Json &data = service.data();
    Json crowd = Json::array();
    for (int n = 4; n <= 15; ++n) {
        const std::string uid = "100" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        const std::string name = "成员" + std::to_string(n);
        data["users"][uid] = Json{{"uid", uid}, {"name", name}, {"phone", "138000000" + uid.substr(3)},
                                  {"pid", "1" + uid}, {"avatar", ""}, {"banner", ""}, {"introduction", ""},
                                  {"password", "Test1234"}, {"disabled", false}};
        data["areas"]["20001"]["members"].push_back(uid);
        data["joined"][uid] = Json::array({"20001"});
        crowd.push_back(uid);
    }
    for (auto &group : data["channelGroups"]["20001"]) {
        if (group["id"] == "g2") {
            group["channels"].push_back(Json{{"type", "VOICE"}, {"secret", false}, {"id", "v3"}, {"name", "热闹语音"}, {"tag", "COMMON"},
                                             {"settings", {{"maxMember", 50}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}});
        }
    }
    data["voiceMembers"]["v1"] = Json::array({"10002", "10003"});
    data["voiceMembers"]["v3"] = crowd;
}

void seedProtectedVoiceChannel(FakeService &service)
{
    seedApiData(service);
    Json &data = service.data();
    for (auto &group : data["channelGroups"]["20001"]) {
        if (group["id"] == "g2") {
            group["channels"].push_back(Json{{"type", "VOICE"}, {"secret", false}, {"id", "v4"}, {"name", "加密语音"}, {"tag", "COMMON"},
                                             {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}});
        }
    }
    data["channelPasswords"]["v4"] = kProtectedVoicePassword;
}

void installApiCatalogRoutes(FakeService &service)
{
    for (const Endpoint &endpoint : kEndpoints) {
        const Kind kind = endpoint.kind;
        service.route(QString::fromLatin1(endpoint.method), QString::fromLatin1(endpoint.path),
                      [kind](const RecordedRequest &) { return Reply::json(envelope(emptyOf(kind))); });
    }
}

} // namespace fake_service
