#include "logic/bloc/area/area_state.h"

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zeph;

namespace {

Channel channel(const QString &id, ChannelTypeDetail type, ChannelTag tag = ChannelTag::common)
{
    Channel c;
    c.id = id;
    c.name = "n-" + id;
    c.channelType = type;
    c.tag = tag;
    return c;
}

// home (text, home page), t1 text, p1 private text (enterable), p2 private text (not), v1 voice,
// pv1 private voice (enterable), pv2 private voice (not), u1 unknown (not listed).
AreaState sample()
{
    AreaState state = AreaState::initial("a1", 1);
    state.channelList = {channel("home", ChannelTypeDetail::textChannel, ChannelTag::homePage),
                         channel("t1", ChannelTypeDetail::textChannel),
                         channel("p1", ChannelTypeDetail::privacyTextChannel),
                         channel("p2", ChannelTypeDetail::privacyTextChannel),
                         channel("v1", ChannelTypeDetail::voiceChannel),
                         channel("pv1", ChannelTypeDetail::privacyVoiceChannel),
                         channel("pv2", ChannelTypeDetail::privacyVoiceChannel),
                         channel("u1", ChannelTypeDetail::unknownChannel)};
    state.groupList = {ChannelGroup{"g0", "", true, {"home", "t1", "ghost", "v1"}},
                       ChannelGroup{"g1", "活动", false, {"p1", "p2", "pv1", "pv2"}},
                       ChannelGroup{"g2", "语音", true, {"v1", "ghost"}}};
    state.privateChannels = {"p1", "pv1"};
    state.privilegeKeys = {"MANAGE_CHANNEL", "MANAGE_GROUP", "BLOCK_MEMBER", "DISABLE_VOICE", "DISABLE_TEXT",
                           "MOVE_MEMBER", "MOVE_VOICE", "MANAGE_ROLE_MEMBER", "TOP_MESSAGE", "RECALL_MESSAGE",
                           "ORGANIZE_LOTTERY", "MENTION_ALL", "IMPORTANT_MESSAGE"};
    state.level = 4;
    return state;
}

class AreaStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        AreaVoiceMemberDataProvider::instance().resetForTest();
        ChannelDataProvider::instance().resetForTest();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(AreaStateTest, PrivilegeQueriesFollowTheKeysAndStrictlyLowerLevels)
{
    const AreaState full = sample();
    AreaState none = sample();
    none.privilegeKeys.clear();
    using Query = std::function<bool(const AreaState &)>;
    const QList<std::pair<const char *, Query>> queries{
        {"canManageChannel", [](const AreaState &s) { return s.canManageChannel(); }},
        {"canManageGroup", [](const AreaState &s) { return s.canManageGroup(); }},
        {"canBanned", [](const AreaState &s) { return s.canBanned(); }},
        {"canBannedVoice", [](const AreaState &s) { return s.canBannedVoice(); }},
        {"canBannedPost", [](const AreaState &s) { return s.canBannedPost(); }},
        {"canManageMember", [](const AreaState &s) { return s.canManageMember(); }},
        {"canEditTopMessage", [](const AreaState &s) { return s.canEditTopMessage(); }},
        {"canRecallTopMessage", [](const AreaState &s) { return s.canRecallTopMessage(); }},
        {"canLottery", [](const AreaState &s) { return s.canLottery(); }},
        {"canMentionAll", [](const AreaState &s) { return s.canMentionAll(); }},
        {"canSendImportantMessage", [](const AreaState &s) { return s.canSendImportantMessage(); }},
        {"canMoveUseSync(lower)", [](const AreaState &s) { return s.canMoveUseSync(2); }},
        {"canEditIdentitySync(lower)", [](const AreaState &s) { return s.canEditIdentitySync(2); }},
        {"canEditChannel(t1)", [](const AreaState &s) { return s.canEditChannel(*s.getChannelById("t1")); }},
    };
    for (const auto &[name, query] : queries) {
        EXPECT_TRUE(query(full)) << name;
        EXPECT_FALSE(query(none)) << name << " with no keys";
    }
    EXPECT_FALSE(full.canMoveUseSync(4)) << "same level";
    EXPECT_FALSE(full.canEditIdentitySync(4)) << "same level";
    EXPECT_FALSE(full.canEditChannel(*full.getChannelById("p2"))) << "private, not listed";
    EXPECT_TRUE(full.canEditChannel(*full.getChannelById("p1")));
    const AreaVoiceMemberDataProvider &members = AreaVoiceMemberDataProvider::instance();
    EXPECT_FALSE(full.canMoveOut("u9", members)) << "not in any voice channel";
    AreaVoiceMemberDataProvider::instance().setChannelMembers(VoiceChannelMembers{"v1", "a1", {VoiceChannelMember{"u9"}}});
    EXPECT_TRUE(full.canMoveOut("u9", members));
    EXPECT_EQ(full.getVoiceChannelWhoIn("u9", members)->id, "v1");
}

AreaState standing(int level, QStringList keys)
{
    AreaState state = AreaState::initial("a1", 1);
    state.level = level;
    state.privilegeKeys = std::move(keys);
    // Server order, which every list of roles keeps.
    state.roles = {{"r16", "区主", 16}, {"r8", "高管", 8}, {"r4", "管理员", 4}, {"r2", "成员", 2}, {"r1", "路人", 1}};
    return state;
}

QList<int> levelsOf(const QList<AreaRole> &roles)
{
    QList<int> levels;
    for (const AreaRole &role : roles) {
        levels << role.level;
    }
    return levels;
}

TEST(AreaRules, ActionsOnAMemberNeedTheirKeyAndALowerLevel)
{
    const QList<std::pair<MemberAction, const char *>> actions{
        {MemberAction::ban, "BLOCK_MEMBER"},           {MemberAction::muteText, "DISABLE_TEXT"},
        {MemberAction::muteVoice, "DISABLE_VOICE"},    {MemberAction::moveToChannel, "MOVE_MEMBER"},
        {MemberAction::moveOutOfVoice, "MOVE_VOICE"}, {MemberAction::changeLevel, "MANAGE_ROLE_MEMBER"},
    };
    for (const auto &[action, key] : actions) {
        EXPECT_EQ(privilegeKeyText(memberActionKey(action)), key);
        const AreaState holder = standing(8, {key});
        EXPECT_TRUE(holder.canActOn(action, 4)) << key;
        EXPECT_TRUE(holder.canActOn(action, 1)) << key;
        EXPECT_TRUE(holder.canActOn(action, 0)) << key << ": an unknown level is below every role";
        EXPECT_FALSE(holder.canActOn(action, 8)) << key << ": equal levels never act on each other";
        EXPECT_FALSE(holder.canActOn(action, 16)) << key;
        EXPECT_FALSE(standing(16, {}).canActOn(action, 1)) << key << ": no keys, no actions, whatever the levels";
        EXPECT_FALSE(standing(16, {"MENTION_ALL"}).canActOn(action, 1)) << key;
    }
}

TEST(AreaRules, LevelChoicesAreTheRolesBelowTheOwnLevelInServerOrder)
{
    struct Case {
        const char *who;
        int ownLevel;
        int memberLevel;
        QList<int> choices;
    };
    const QList<Case> cases{
        {"owner for an admin", 16, 4, {8, 4, 2, 1}},
        {"owner for a senior admin", 16, 8, {8, 4, 2, 1}},
        {"senior admin for an admin", 8, 4, {4, 2, 1}},
        {"senior admin for a tourist", 8, 1, {4, 2, 1}},
        {"senior admin for an unknown level", 8, 0, {4, 2, 1}},
        {"senior admin for another senior admin", 8, 8, {}},
        {"senior admin for the owner", 8, 16, {}},
        {"admin for a guest", 4, 2, {2, 1}},
        {"guest for a tourist", 2, 1, {1}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(levelsOf(standing(c.ownLevel, {"MANAGE_ROLE_MEMBER"}).levelChoices(c.memberLevel)), c.choices)
            << c.who;
        EXPECT_TRUE(standing(c.ownLevel, {"BLOCK_MEMBER"}).levelChoices(c.memberLevel).isEmpty())
            << c.who << " without the key";
    }
    AreaState reordered = standing(16, {"MANAGE_ROLE_MEMBER"});
    reordered.roles = {{"r2", "成员", 2}, {"r16", "区主", 16}, {"r8", "高管", 8}};
    EXPECT_EQ(levelsOf(reordered.levelChoices(2)), QList<int>({2, 8})) << "the server's order, not sorted";
}

TEST(AreaRules, PrivilegeViewsEditsAndRenames)
{
    const QList<AreaPermissionItem> items{
        {"p1", "禁言", "", "MEMBER", true, 1, "DISABLE_TEXT"},
        {"p2", "管理身份组", "", "MEMBER", true, 2, "MANAGE_ROLE_MEMBER"},
        {"p3", "封禁", "", "MEMBER", false, 3, "BLOCK_MEMBER"},
    };
    auto ids = [](const QList<AreaPermissionItem> &shown) {
        QStringList out;
        for (const auto &item : shown) {
            out << item.id;
        }
        return out.join(',');
    };
    struct Case {
        int ownLevel;
        int roleLevel;
        bool edits;
        PrivilegeView view;
        const char *shown;
    };
    const QList<Case> cases{
        {16, 16, false, PrivilegeView::all, "p1,p2,p3"}, {16, 8, true, PrivilegeView::all, "p1,p2,p3"},
        {16, 4, true, PrivilegeView::all, "p1,p2,p3"},   {16, 2, true, PrivilegeView::all, "p1,p3"},
        {16, 1, false, PrivilegeView::none, ""},        {8, 8, false, PrivilegeView::activeOnly, "p1,p2"},
        {8, 4, false, PrivilegeView::activeOnly, "p1,p2"}, {4, 2, false, PrivilegeView::activeOnly, "p1"},
        {2, 1, false, PrivilegeView::none, ""},
    };
    for (const Case &c : cases) {
        const AreaState state = standing(c.ownLevel, {"MANAGE_ROLE_MEMBER"});
        EXPECT_EQ(state.canEditRolePrivileges(c.roleLevel), c.edits) << c.ownLevel << " on " << c.roleLevel;
        EXPECT_EQ(state.privilegeView(c.roleLevel), c.view) << c.ownLevel << " on " << c.roleLevel;
        EXPECT_EQ(ids(state.visiblePrivilegeItems(c.roleLevel, items)), c.shown) << c.ownLevel << " on " << c.roleLevel;
    }
    for (int level : {16, 8, 4, 2, 1}) {
        const AreaState state = standing(level, {});
        EXPECT_EQ(state.canRenameRole(), level == 16) << level;
        EXPECT_EQ(state.ownsArea(), level == 16) << level;
        EXPECT_EQ(state.canOpenAreaSettings(), level != 1) << level;
    }
}

TEST_F(AreaStateTest, ChannelQueriesTable)
{
    const AreaState state = sample();
    struct Case {
        const char *id;
        bool accessible;
        bool lastTextOfItsGroup;
        const char *group;
    };
    const QList<Case> cases{
        {"home", true, false, "g0"}, {"t1", true, true, "g0"},   {"p1", true, false, "g1"},
        {"p2", false, true, "g1"},   {"v1", true, false, "g2"},  {"pv1", true, false, "g1"},
        {"pv2", false, false, "g1"}, {"u1", false, false, "g0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(state.channelAccessible(*state.getChannelById(c.id)), c.accessible) << c.id;
        EXPECT_EQ(state.isLastTextChannel(c.id, c.group), c.lastTextOfItsGroup) << c.id;
    }
    EXPECT_FALSE(state.isLastTextChannel("v1", "g2")) << "a group without text channels";
    EXPECT_FALSE(state.isLastTextChannel("t1", "nope"));
    EXPECT_FALSE(state.getChannelById("ghost"));
    EXPECT_EQ(state.getChannelInGroup({"t1", "ghost", "v1"}).size(), 2) << "ids without a channel are left out";
    EXPECT_EQ(state.homePageChannelId(), "home");
    QStringList nonGroup;
    for (const auto &c : state.nonGroupChannels()) {
        nonGroup.append(c.id);
    }
    EXPECT_EQ(nonGroup, QStringList({"t1", "v1"}));
    EXPECT_EQ(state.getNotHasGroupId(), "g0");
    EXPECT_EQ(state.channelGroupOpenedList(), QStringList({"g0", "g2"}));
    EXPECT_EQ(state.channelUnread("nope"), 0);
    EXPECT_FALSE(state.channelIsExist(std::nullopt));
    EXPECT_TRUE(state.channelIsExist(QString("pv2")));
    EXPECT_TRUE(AreaState::initial("a", 0).nonGroupChannels().isEmpty());
    EXPECT_FALSE(AreaState::initial("a", 0).firstGroup());
    EXPECT_EQ(state.firstGroup()->id, "g0");
    EXPECT_FALSE(AreaState().canEditTopMessage());
}

TEST_F(AreaStateTest, SelectionQueries)
{
    AreaState state = sample();
    EXPECT_FALSE(state.selectedTextChannel());
    EXPECT_FALSE(state.isTextChannelSelected(""));
    EXPECT_FALSE(state.isSelectingHomeChannel());
    state.selectedTextChannelId = "p2";
    EXPECT_TRUE(state.selectedTextChannel());
    EXPECT_FALSE(state.isSelectedTextChannelAccessible());
    EXPECT_FALSE(state.isTextChannelSelected("p2")) << "a private channel the user may not enter";
    state.selectedTextChannelId = "home";
    EXPECT_TRUE(state.isTextChannelSelected("home"));
    EXPECT_TRUE(state.isSelectingHomeChannel());

    EXPECT_FALSE(state.selectedVoiceChannel(ChannelDataProvider::instance())) << "no current voice channel";
}

TEST_F(AreaStateTest, DispatchListPutsTheUsersOwnChannelFirstUnlessItIsTheSource)
{
    AreaState state = sample();
    state.channelList.append(channel("v2", ChannelTypeDetail::voiceChannel));
    const Channel own = *state.getChannelById("v2");
    auto ids = [](const QList<Channel> &channels) {
        QStringList out;
        for (const auto &c : channels) {
            out.append(c.id + (c.aliasName ? "*" : ""));
        }
        return out;
    };
    EXPECT_EQ(ids(state.dispatchUserChannelList("v1", own)), QStringList({"v2*", "pv1"}));
    EXPECT_EQ(state.dispatchUserChannelList("v1", own).first().aliasName, QString("我所在的频道"));
    EXPECT_EQ(ids(state.dispatchUserChannelList("v2", own)), QStringList({"v1", "pv1"}));
    EXPECT_EQ(ids(state.dispatchUserChannelList("v1", std::nullopt)), QStringList({"pv1", "v2"}));
}

TEST_F(AreaStateTest, EqualityComparesListedFieldsOnly)
{
    const AreaState base = [] {
        AreaState s = sample();
        s.roles = {AreaRole{"r1", "管理员", 4}};
        return s;
    }();
    using Change = std::function<void(AreaState &)>;
    const QList<std::tuple<const char *, Change, bool>> cases{
        // A renamed role must reach the role row and the role's page at once.
        {"role name", [](AreaState &s) { s.roles[0].name = "新名"; }, false},
        {"role level", [](AreaState &s) { s.roles[0].level = 8; }, true},
        {"role text", [](AreaState &s) { s.role = "owner"; }, true},
        {"role id", [](AreaState &s) { s.roles[0].id = "r2"; }, false},
        {"timestamp", [](AreaState &s) { s.timestamp += 1; }, false},
        {"member limit", [](AreaState &s) { s.channelList[4].maxMembers = 5; }, false},
        {"unread", [](AreaState &s) { s.channelList[1].unreadNumber = 3; }, false},
        {"group expanded", [](AreaState &s) { s.groupList[1].groupExpanded = true; }, false},
        {"group name", [](AreaState &s) { s.groupList[1].name = "x"; }, false},
        {"selector label", [](AreaState &s) { s.disableTextSelector = {ui::SliderValue{"a", 1, "i"}}; }, false},
        {"voice ban end", [](AreaState &s) { s.voiceForbiddenEndTime = QDateTime::fromMSecsSinceEpoch(0); }, false},
        {"mention map", [](AreaState &s) { s.channelMentionUnreadCountMap["t1"] = 1; }, false},
        {"expanded voice", [](AreaState &s) { s.expandedVoiceChannels = {"v1"}; }, false},
    };
    for (const auto &[name, change, equal] : cases) {
        AreaState changed = base;
        change(changed);
        EXPECT_EQ(changed == base, equal) << name;
    }
    AreaState labels = base;
    labels.disableTextSelector = {ui::SliderValue{"a", 1, "i"}};
    AreaState relabelled = labels;
    relabelled.disableTextSelector[0].label = "b";
    EXPECT_TRUE(labels == relabelled) << "selectors compare by id";
}

TEST_F(AreaStateTest, IndexFollowsAChangedListAndCopyWithKeepsUnsetFields)
{
    AreaState state = sample();
    for (int i = 0; i < 20; ++i) {
        state.channelList.append(channel(QString("x%1").arg(i), ChannelTypeDetail::textChannel));
    }
    EXPECT_TRUE(state.getChannelById("x19"));
    AreaState copy = state;
    copy.channelList[0].id = "renamed";
    EXPECT_TRUE(copy.getChannelById("renamed")) << "an index built for the old list is not reused";
    EXPECT_FALSE(copy.getChannelById("home"));
    EXPECT_TRUE(state.getChannelById("home"));

    AreaStateChanges changes;
    changes.areaName = "新名";
    const AreaState renamed = state.copyWith(changes);
    EXPECT_EQ(renamed.areaName, "新名");
    EXPECT_EQ(renamed.privateChannels, state.privateChannels);
    EXPECT_EQ(renamed.voiceForbiddenEndTime, std::nullopt);
    EXPECT_TRUE(renamed.toString().startsWith("avatar  id a1 code  channelList channel: n-home"));
}

} // namespace
