#include "ui/pages/area/menus/area_menu_entries.h"

#include <gtest/gtest.h>

using namespace zeph;

namespace {

const QStringList kAllKeys{"BLOCK_MEMBER", "DISABLE_TEXT", "DISABLE_VOICE", "MANAGE_CHANNEL", "MANAGE_GROUP",
                           "MANAGE_ROLE_MEMBER", "MOVE_MEMBER", "MOVE_VOICE"};

Channel channel(const QString &id, ChannelTypeDetail kind, ChannelTag tag = ChannelTag::common)
{
    Channel c;
    c.id = id;
    c.name = id;
    c.channelType = kind;
    c.tag = tag;
    return c;
}

AreaState area(int level, QStringList keys)
{
    AreaState state = AreaState::initial(QStringLiteral("20001"), 1);
    state.level = level;
    state.privilegeKeys = std::move(keys);
    state.roles = {{"owner", "区主", 16}, {"admin", "管理员", 4}, {"member", "成员", 2}};
    state.channelList = {channel("home", ChannelTypeDetail::textChannel, ChannelTag::homePage),
                         channel("c1", ChannelTypeDetail::textChannel), channel("v1", ChannelTypeDetail::voiceChannel),
                         channel("p1", ChannelTypeDetail::privacyTextChannel)};
    ChannelGroup group;
    group.id = QStringLiteral("g1");
    group.name = QStringLiteral("分组");
    group.children = {"home", "c1", "v1", "p1"};
    state.groupList = {group};
    return state;
}

QString joined(const std::vector<select_ui::ContextMenuAction> &entries)
{
    return entryNames(entries).join(QLatin1Char(','));
}

} // namespace

TEST(AreaMenuEntries, MemberMenuFollowsLevelKeysAndRelationship)
{
    struct Case {
        const char *label;
        int myLevel;
        QStringList keys;
        int memberLevel;
        bool self, isFriend, blocked, service, dispatch;
        qint64 textEnd;
        const char *expected;
    };
    const QString common = QStringLiteral("个人资料,私信,提及,-,用户音量,-,");
    const Case cases[] = {
        {"self", 16, kAllKeys, 16, true, false, false, false, true, 0, "个人资料,提及"},
        {"guest over guest", 2, {}, 2, false, false, false, false, true, 0,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,-"},
        {"owner over guest, host without dispatch", 16, kAllKeys, 2, false, false, false, false, false, 0,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,禁言,静音,封禁,-,身份组[管理员|成员]"},
        {"owner over guest on a voice row", 16, kAllKeys, 2, false, false, false, false, true, 0,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,禁言,静音,封禁,调度到[v1],-,身份组[管理员|成员]"},
        {"text-muted member shows the reversal", 16, kAllKeys, 2, false, false, false, false, false, 99,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,取消禁言,静音,封禁,-,身份组[管理员|成员]"},
        {"admin over admin (equal)", 4, kAllKeys, 4, false, false, false, false, true, 0,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,-"},
        {"admin over owner (above)", 4, kAllKeys, 16, false, false, false, false, true, 0,
         "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,-"},
        {"admin keys only: mute, no ban or roles", 4, {"DISABLE_TEXT", "DISABLE_VOICE"}, 2, false, false, false,
         false, true, 0, "邀请至域[暂无可邀请至的域],添加好友,加入黑名单,-,禁言,静音,-"},
        {"friend", 2, {}, 2, false, true, false, false, false, 0, "邀请至域[暂无可邀请至的域],删除好友,加入黑名单,-,-"},
        {"blacklisted friend", 2, {}, 2, false, true, true, false, false, 0, "移出黑名单,-,-"},
        {"service account not blacklisted", 2, {}, 2, false, false, false, true, false, 0,
         "邀请至域[暂无可邀请至的域],添加好友,-,-"},
        {"blacklisted service account", 2, {}, 2, false, false, true, true, false, 0, "移出黑名单,-,-"},
    };
    for (const Case &c : cases) {
        AreaState state = area(c.myLevel, c.keys);
        MemberMenuInputs in;
        in.member.uid = QStringLiteral("10002");
        in.member.type = c.service ? UserTypes::service : UserTypes::person;
        in.isSelf = c.self;
        in.memberLevel = c.memberLevel;
        in.isFriend = c.isFriend;
        in.isBlocked = c.blocked;
        in.offersDispatch = c.dispatch;
        in.textBanEnd = c.textEnd;
        const QString expected = c.self ? QString::fromUtf8(c.expected) : common + QString::fromUtf8(c.expected);
        EXPECT_EQ(joined(memberMenuEntries(state, in, {})), expected) << c.label;
    }
}

TEST(AreaMenuEntries, MemberMenuJoinedAreasAndRoleMark)
{
    AreaState state = area(16, kAllKeys);
    MemberMenuInputs in;
    in.member.uid = QStringLiteral("10002");
    in.memberLevel = 4;
    in.heldLevel = 4;
    in.joinedAreas = {{"20001", "测试域"}, {"20002", "另一个域"}};
    const auto entries = memberMenuEntries(state, in, {});
    EXPECT_NE(findEntry(entries, "邀请至域", "另一个域"), nullptr);
    // Roles below the owner only, in list order; the member is an admin, so only below 16.
    EXPECT_TRUE(joined(entries).endsWith("身份组[管理员|成员]"));
    // The member sits in no voice channel: "移出语音频道" stays invisible.
    EXPECT_FALSE(joined(entries).contains("移出语音频道"));
}

TEST(AreaMenuEntries, MemberMenuCommandsCarryTheirArguments)
{
    AreaState state = area(16, kAllKeys);
    MemberMenuInputs in;
    in.member.uid = QStringLiteral("10002");
    in.memberLevel = 2;
    in.offersDispatch = true;
    QList<std::pair<MenuCommand, MenuArg>> sent;
    const auto entries = memberMenuEntries(state, in, [&](MenuCommand command, MenuArg arg) { sent.append({command, arg}); });
    findEntry(entries, "调度到", "v1")->onTap();
    findEntry(entries, "身份组", "管理员")->onTap();
    findEntry(entries, "个人资料")->onTapUp(QPoint(3, 4));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].first, MenuCommand::dispatchTo);
    EXPECT_EQ(sent[0].second.id, "v1");
    EXPECT_EQ(sent[1].first, MenuCommand::changeRole);
    EXPECT_EQ(sent[1].second.level, 4);
    EXPECT_EQ(sent[2].second.position, QPoint(3, 4));
}

TEST(AreaMenuEntries, ChannelMenuFollowsKindHomePrivacyAndKeys)
{
    struct Case {
        const char *label;
        QStringList keys;
        const char *channelId;
        DisturbView disturb;
        QStringList privateChannels;
        const char *expected;
    };
    const Case cases[] = {
        {"text row without keys", {}, "c1", {}, {}, "邀请其他人,-,开启免打扰,-,-"},
        {"text row, channel muted", {}, "c1", {true, false}, {}, "邀请其他人,-,关闭免打扰,-,-"},
        {"text row, whole area muted", {}, "c1", {false, true}, {}, "邀请其他人,-,域已开启免打扰,-,-"},
        {"voice row, may move members", {"MOVE_MEMBER"}, "v1", {}, {}, "邀请其他人,-,-,调度全员到[暂无可调度到的频道],-"},
        {"manager on a text row", {"MANAGE_CHANNEL"}, "c1", {}, {},
         "邀请其他人,-,开启免打扰,-,编辑频道,-,创建频道,复制频道,-,删除频道"},
        {"manager on the home page", {"MANAGE_CHANNEL"}, "home", {}, {}, "邀请其他人,-,开启免打扰,-,编辑频道,-,创建频道,-"},
        {"manager on a private channel he may not enter", {"MANAGE_CHANNEL"}, "p1", {}, {},
         "邀请其他人,-,开启免打扰,-,创建频道,复制频道,-,删除频道"},
        {"manager on a private channel he may enter", {"MANAGE_CHANNEL"}, "p1", {}, {"p1"},
         "邀请其他人,-,开启免打扰,-,编辑频道,-,创建频道,复制频道,-,删除频道"},
    };
    for (const Case &c : cases) {
        AreaState state = area(4, c.keys);
        state.privateChannels = c.privateChannels;
        const Channel row = *state.getChannelById(QString::fromUtf8(c.channelId));
        EXPECT_EQ(joined(channelMenuEntries(state, row, "g1", c.disturb, std::nullopt, {})), QString::fromUtf8(c.expected)) << c.label;
    }
}

TEST(AreaMenuEntries, ChannelMenuMutesTheOtherWayAndCreatesInTheRowsGroup)
{
    AreaState state = area(16, kAllKeys);
    QList<std::pair<MenuCommand, MenuArg>> sent;
    const auto entries = channelMenuEntries(state, *state.getChannelById("c1"), "g1", {true, true}, std::nullopt,
                                            [&](MenuCommand command, MenuArg arg) { sent.append({command, arg}); });
    findEntry(entries, "开启免打扰")->onTap();
    findEntry(entries, "创建频道")->onTap();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].second.flag); // not muted now: choosing it mutes
    EXPECT_EQ(sent[1].second.id, "g1");
}

TEST(AreaMenuEntries, GroupMenuFollowsKeys)
{
    ChannelGroup group;
    group.id = QStringLiteral("g1");
    EXPECT_EQ(joined(groupMenuEntries(area(16, kAllKeys), group, {})), "创建频道,-,编辑分类,-,创建分类,-,删除分类");
    EXPECT_EQ(joined(groupMenuEntries(area(4, {"MANAGE_GROUP"}), group, {})), "编辑分类,-,创建分类,-,删除分类");
}

TEST(AreaMenuEntries, MoreMenuFollowsLevelAndDoNotDisturb)
{
    struct Case {
        int level;
        QStringList keys;
        bool allowed;
        const char *expected;
    };
    const Case cases[] = {
        {16, kAllKeys, true, "邀请其他人,-,开启免打扰,-,域设置,-,创建频道,创建分类,-"},
        {4, {"MANAGE_CHANNEL"}, false, "邀请其他人,-,关闭免打扰,-,域设置,-,创建频道,-,退出域"},
        {2, {}, true, "邀请其他人,-,开启免打扰,-,域设置,-,-,退出域"},
        {1, {}, true, "邀请其他人,-,开启免打扰,-,-,-,退出域"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(joined(moreMenuEntries(area(c.level, c.keys), c.allowed, {})), QString::fromUtf8(c.expected))
            << "level " << c.level;
    }
    const auto entries = moreMenuEntries(area(2, {}), true, {});
    EXPECT_TRUE(findEntry(entries, "退出域")->name == "退出域");
}
