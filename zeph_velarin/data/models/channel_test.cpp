#include "data/data/area_voice_member_data_provider.h"
#include "data/models/area_role.h"
#include "data/models/channel.h"
#include "data/models/privilege_key.h"
#include "data/models/session.h"
#include "service/account/auth_data_provider.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace zeph;
using json_qt::Json;

TEST(Channel, FromMapTypesAndFailures)
{
    const auto voice = Channel::fromMap(ChannelTag::common, Json{{"channel", "c"}, {"type", "VOICE"}});
    const auto untyped = Channel::fromMap(ChannelTag::common, Json{{"channel", "c"}});
    const auto textChannel = Channel::fromMap(ChannelTag::homePage, Json{{"type", "TEXT"}, {"textGapSecond", 5},
                                                                        {"disableText", {2, 8, 4}}});
    EXPECT_EQ(voice->channelType, ChannelTypeDetail::voiceChannel);
    EXPECT_EQ(untyped->channelType, ChannelTypeDetail::voiceChannel);
    EXPECT_EQ(textChannel->channelType, ChannelTypeDetail::textChannel);
    EXPECT_EQ(textChannel->maxDisableText(), 8);
    EXPECT_FALSE(textChannel->maxDisableVoice());
    EXPECT_FALSE(textChannel->isNotHomePage());
    EXPECT_FALSE(Channel::fromMap(ChannelTag::common, Json{{"password", 5}}));
    EXPECT_FALSE(Channel::fromMap(ChannelTag::common, Json{{"disableText", {"x"}}}));
    EXPECT_EQ(ChannelTypeDetailExt::from(true, "VOICE"), ChannelTypeDetail::privacyVoiceChannel);
    EXPECT_EQ(ChannelTypeDetailExt::from(false, "STAGE"), ChannelTypeDetail::unknownChannel);
}

TEST(Channel, EqualityAndHashFromTheStoredFields)
{
    auto &cache = AreaVoiceMemberDataProvider::instance();
    cache.resetForTest();
    Channel a;
    a.id = "v1";
    a.name = "Voice";
    Channel b = a;
    b.groupId = "other group"; // not part of equality
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    VoiceChannelMember joined;
    joined.id = "u1";
    cache.setChannelMembers(VoiceChannelMembers{"v1", "area", {joined}});
    const Channel before = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(cache.inChannelUserIdList(a.id), QStringList{"u1"});
    EXPECT_TRUE(cache.channelContainsUser(a.id, "u1"));
    EXPECT_FALSE(cache.channelContainsUser(a.id, "u2"));
    EXPECT_NE(a, a.copyWith({.id = QString("v2")}));
    EXPECT_EQ(a.copyWith({.unreadNumber = 0}), before);
    EXPECT_NE(a, a.copyWith({.unreadNumber = 3}));
    cache.resetForTest();
}

TEST(ChannelPermission, DefaultsAndOwnerLevel)
{
    EXPECT_EQ(ChannelPermission::fromMap(Json::object())->identify, QList<int>{16});
    EXPECT_EQ(ChannelPermission::fromMap(std::nullopt)->identify, QList<int>{16});
    const auto kept = ChannelPermission::fromMap(Json{{"accessibles", {4}}, {"members", {"u"}}, {"password", "p"}});
    EXPECT_EQ(kept->identify, QList<int>{4});
    EXPECT_EQ(kept->members, QStringList{"u"});
    EXPECT_FALSE(kept->toString().contains("p,"));
    EXPECT_FALSE(ChannelPermission::fromMap(Json{{"members", {1}}}));
    EXPECT_TRUE(kept->copyWith({.secret = true}).secret);
}

TEST(ChannelList, GroupsPutVoiceChannelsLast)
{
    const Json data = Json::array({Json{
        {"id", "g1"},
        {"name", "Group"},
        {"channels",
         Json::array({Json{{"id", "v"}, {"type", "VOICE"}, {"name", "v"}, {"settings", {{"maxMember", 9}, {"textGapSecond", 0}}}},
                      Json{{"id", "t"}, {"type", "TEXT"}, {"tag", "HOME_PAGE"}, {"settings", {{"maxMember", 9}, {"textGapSecond", 3}}}},
                      Json{{"id", ""}, {"type", "TEXT"}},
                      Json{{"id", "p"}, {"type", "VOICE"}, {"secret", true}, {"settings", {{"textGapSecond", 0}}}}})}}});
    const auto list = ChannelList::fromJson(data, "area");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->groups.first().children, QStringList({"t", "v", "p"}));
    EXPECT_EQ(list->groups.first().lastChildrenId(), "p");
    ASSERT_EQ(list->channels.size(), 3);
    EXPECT_EQ(list->channels[0].maxMembers, 9);
    EXPECT_FALSE(list->channels[1].maxMembers);
    EXPECT_EQ(list->channels[1].tag, ChannelTag::homePage);
    EXPECT_EQ(list->channels[2].channelType, ChannelTypeDetail::privacyVoiceChannel);
    EXPECT_EQ(list->channels[2].areaId, "area");
    EXPECT_FALSE(ChannelList::fromJson(Json::object(), "area"));

    EXPECT_FALSE(channelFromDetail("c", Json{{"type", "TEXT"}, {"name", "n"}, {"secret", false}, {"textGapSecond", "5"}}));
    const auto detail = channelFromDetail("c", Json{{"type", "TEXT"}, {"name", "n"}, {"secret", false}, {"maxMember", 4}});
    EXPECT_FALSE(detail->maxMembers);
    EXPECT_EQ(detail->tag, ChannelTag::unknown);
}

TEST(AreaRoles, LookupByIdentityAndPermissionItems)
{
    const QList<AreaRole> roles{*AreaRole::fromAreaRoleJson(Json{{"role", "r1"}, {"name", "Admin"}, {"level", 4}})};
    EXPECT_EQ(AreaRoleExtensionList::getRole(roles, IdentityType::admin)->id, "r1");
    EXPECT_FALSE(AreaRoleExtensionList::getRole(roles, IdentityType::owner));
    EXPECT_FALSE(AreaRole::fromAreaRoleJson(Json{{"role", "r1"}, {"name", "Admin"}}));
    const auto items = areaPermissionItemFormJson(Json::array({Json{{"id", "p"}, {"active", true}, {"sort", 2}}}));
    EXPECT_EQ(areaPermissionItemToJson(items).dump(),
              R"([{"id":"p","name":"","note":"","category":"","active":true,"sort":2,"key":""}])");
}

TEST(AreaRoles, IdentitiesConvertFromLevelsAndUnknownMatchesNoRole)
{
    struct Case {
        int level;
        IdentityType identity;
        const char *text;
    };
    const QList<Case> cases{
        {16, IdentityType::owner, "IdentityType.owner"},   {8, IdentityType::seniorAdmin, "IdentityType.seniorAdmin"},
        {4, IdentityType::admin, "IdentityType.admin"},    {2, IdentityType::guest, "IdentityType.guest"},
        {1, IdentityType::tourist, "IdentityType.tourist"}, {0, IdentityType::unknown, "IdentityType.unknown"},
        {3, IdentityType::unknown, "IdentityType.unknown"}, {32, IdentityType::unknown, "IdentityType.unknown"},
        {-1, IdentityType::unknown, "IdentityType.unknown"},
    };
    const QList<AreaRole> roles{{"o", "区主", 16}, {"s", "高管", 8}, {"a", "管理员", 4},
                                {"g", "成员", 2},  {"t", "路人", 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(identityFromLevel(c.level), c.identity) << c.level;
        EXPECT_EQ(identityTypeText(c.identity), c.text) << c.level;
        EXPECT_EQ(AreaRoleExtension::identityType(AreaRole{"r", "n", c.level}), c.identity) << c.level;
        const auto role = AreaRoleExtensionList::getRole(roles, c.identity);
        if (c.identity == IdentityType::unknown) {
            EXPECT_FALSE(role) << c.level;
        } else {
            ASSERT_TRUE(role) << c.level;
            EXPECT_EQ(role->level, c.level);
            EXPECT_EQ(identityLevel(c.identity), c.level);
        }
    }
    // No role has the level `unknown` carries, so an unknown member never shows as a tourist.
    EXPECT_NE(identityLevel(IdentityType::unknown), identityLevel(IdentityType::tourist));
    EXPECT_FALSE(AreaRoleExtensionList::getRole({{"zero", "零", 0}}, IdentityType::unknown));
}

TEST(AreaRoles, PrivilegeKeysRoundTripThroughTheirTexts)
{
    QStringList texts;
    for (PrivilegeKey key : kAllPrivilegeKeys) {
        texts << privilegeKeyText(key);
        EXPECT_EQ(privilegeKeyFromText(privilegeKeyText(key)), key) << privilegeKeyText(key).toStdString();
    }
    EXPECT_EQ(texts, QStringList({"BLOCK_MEMBER", "DISABLE_TEXT", "DISABLE_VOICE", "IMPORTANT_MESSAGE", "MANAGE_CHANNEL",
                                  "MANAGE_GROUP", "MANAGE_ROLE_MEMBER", "MENTION_ALL", "MOVE_MEMBER", "MOVE_VOICE",
                                  "ORGANIZE_LOTTERY", "RECALL_MESSAGE", "TOP_MESSAGE"}));
    EXPECT_FALSE(privilegeKeyFromText("block_member"));
    EXPECT_FALSE(privilegeKeyFromText(""));
}

TEST(Session, UnreadNoticesAndSelf)
{
    const MessageUnreadChanged notice{"", false, {"s"}, {}};
    EXPECT_TRUE(notice.containsSession("", "s"));
    EXPECT_FALSE(notice.containsSession("area", "s"));
    EXPECT_FALSE((MessageUnreadChanged{"", true, {}, {}}).containsSession("area", "x"));
    EXPECT_TRUE((MessageUnreadChanged{"a", true, {}, {}}).containsSession("a", "x"));
    EXPECT_TRUE((Session{"s", "me", false}).isSelf("me"));
    EXPECT_FALSE((Session{"s", "me", false}).isSelf(""));
    EXPECT_FALSE((Session{"s", "me", false}).isSelf("you"));
    EXPECT_EQ((Session{"s", "me", false}), (Session{"s", "me", false}));
    EXPECT_NE((Session{"s", "me", false}), (Session{"s", "me", true}));
}

TEST(Session, StaysFindableInASetAcrossSignIn)
{
    auto &auth = AuthDataProvider::instance();
    auth.clear();
    QSet<Session> sessions{Session{"s1", "me", false}, Session{"s2", "other", true}};
    auth.setup("me", "sig");
    EXPECT_TRUE(sessions.contains(Session{"s1", "me", false}));
    EXPECT_TRUE(sessions.contains(Session{"s2", "other", true}));
    sessions.insert(Session{"s1", "me", false});
    EXPECT_EQ(sessions.size(), 2);
    auth.clear();
    EXPECT_TRUE(sessions.remove(Session{"s1", "me", false}));
    EXPECT_EQ(sessions.size(), 1);
}
