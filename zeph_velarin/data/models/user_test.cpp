#include "data/models/member.h"
#include "data/models/robot_type.h"
#include "data/models/user.h"
#include "data/models/vip_role.h"

#include <gtest/gtest.h>

using namespace zeph;
using json_qt::Json;

namespace {

Json baseUser()
{
    return Json{{"name", "Xaby"}, {"avatar", "http://a/b.png"}, {"uid", "u1"}};
}

} // namespace

TEST(UserDecoders, StatusRoleAndTypeFallBackToUnknown)
{
    struct Case {
        Json status;
        UserAccountStatus expected;
    };
    for (const auto &c : {Case{"DISABLED", UserAccountStatus::disabled}, Case{"DELETED", UserAccountStatus::deleted},
                          Case{"ENABLED", UserAccountStatus::enabled}, Case{"enabled", UserAccountStatus::unknown},
                          Case{Json(), UserAccountStatus::unknown}, Case{3, UserAccountStatus::unknown}}) {
        Json map = baseUser();
        if (!c.status.is_null())
            map["status"] = c.status;
        EXPECT_EQ(asUser(map)->status, c.expected) << c.status.dump();
    }
    Json map = baseUser();
    map["personType"] = "SERVICE";
    map["personRole"] = "ADMIN";
    const auto user = asUser(map);
    EXPECT_EQ(user->type, UserTypes::service);
    EXPECT_EQ(user->role, UserRoles::unknown);
    EXPECT_TRUE(user->isVip());
    EXPECT_EQ(toString(UserTypes::person), "UserTypes.person");
}

TEST(UserDecoders, RequiredTextsOfTheWrongTypeFailAndOptionalsStayAbsent)
{
    Json map = baseUser();
    map["uid"] = 5;
    EXPECT_FALSE(asUser(map));
    EXPECT_FALSE(asUser(Json::array()));
    const auto user = asUser(baseUser());
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->online.has_value());
    EXPECT_FALSE(user->mute.has_value());
    EXPECT_EQ(user->loginTime, 0);
    EXPECT_EQ(user->toJson(), R"({"name":"Xaby","avatar":"http://a/b.png","uid":"u1"})");
}

TEST(UserDecoders, BadgesAndPlayingState)
{
    Json map = baseUser();
    map["badges"] = Json::array({"not a map", Json{{"type", 7}},
                                 Json{{"type", "STAFF"}, {"imageUrl", "i"}, {"badgeName", "n"}},
                                 Json{{"type", "OTHER"}, {"imageUrl", "i"}, {"badgeName", "n"}}});
    map["playingState"] = 12;
    const auto user = asUser(map);
    ASSERT_EQ(user->badges.size(), 3);
    EXPECT_EQ(user->badges[0], (UserBadge{UserBadgeType::unknown, "", ""}));
    EXPECT_EQ(user->badges[1], (UserBadge{UserBadgeType::staff, "i", "n"}));
    EXPECT_EQ(user->badges[2].type, UserBadgeType::unknown);
    EXPECT_FALSE(user->playingState);
    EXPECT_EQ(UserPlayingState::playingTimeParse(Json{{"playingTime", 12}}), 12000);
    EXPECT_EQ(UserPlayingState::playingTimeParse(Json{{"playingTime", "12"}}), 0);
}

TEST(UserDecoders, DetailDefaultsDifferForOthersAndSelf)
{
    Json map = baseUser();
    map["playingGameImage"] = "g.png";
    map["playingTime"] = 3;
    map["playingState"] = "Game";
    map["loginTime"] = 99;
    const auto other = asUserDetail(map);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->pid, "no pid");
    EXPECT_TRUE(other->displayPlayingState);
    EXPECT_EQ(other->playingTime, 3000);
    EXPECT_EQ(other->loginTime, 0);
    const auto self = asSelfDetail(map);
    EXPECT_FALSE(self->displayPlayingState);
    EXPECT_EQ(self->playingTime, 0);
    EXPECT_EQ(self->playingGameImage, "");
    EXPECT_FALSE(self->playingState);
    map.erase("playingGameImage");
    EXPECT_FALSE(asUserDetail(map));
    EXPECT_TRUE(asSelfDetail(map));
}

TEST(UserDecoders, RobotTypesKnowDifferentTexts)
{
    const Json robot{{"name", "bot"}, {"avatar", "a"}, {"id", "b1"}, {"botType", "LOTTERY_ROBOT"}};
    const auto lottery = asRobotUser(robot, RobotType::chat);
    EXPECT_EQ(lottery->botType, RobotType::unknown);
    EXPECT_EQ(lottery->uid, "b1");
    EXPECT_EQ(lottery->role, UserRoles::vip);
    Json withoutType = robot;
    withoutType.erase("botType");
    EXPECT_EQ(asRobotUser(withoutType, RobotType::music)->botType, RobotType::music);
    EXPECT_EQ(RobotTypeExt::asBotType(QString("LOTTERY_ROBOT")), RobotType::lottery);
    EXPECT_EQ(RobotTypeExt::asBotType(QString("x")), RobotType::unknown);
    EXPECT_FALSE(RobotTypeExt::asBotType(std::nullopt));
}

TEST(UserOperations, FilterByNameAndCopyWith)
{
    auto xaby = std::make_shared<User>(*asUser(baseUser()));
    auto other = std::make_shared<User>(*asUser(baseUser()));
    other->name = "Zed";
    const QList<std::shared_ptr<const User>> users{xaby, other};
    EXPECT_EQ(IterableUserExt::filterByName(users, "AB"), QList<std::shared_ptr<const User>>{xaby});
    EXPECT_EQ(IterableUserExt::filterByName(users, "").size(), 2);

    UserDetail detail;
    detail.name = "d";
    detail.playingState = UserPlayingState{"old"};
    const User kept = detail.copyWith();
    EXPECT_EQ(kept.playingState->playingState, "old");
    EXPECT_EQ(detail.copyWith(UserPlayingState{"new"}).playingState->playingState, "new");
}

TEST(VipRole, PricesComeFromTheIntegerAmount)
{
    for (const auto &[fen, text] : std::vector<std::pair<qint64, QString>>{
             {1990, "19.9"}, {1800, "18.0"}, {0, "0.0"}, {1, "0.01"}, {105, "1.05"}, {-250, "-2.5"}})
        EXPECT_EQ(yuanText(fen), text) << fen;
    const auto roles = VipRole::fromData(Json::array(
        {Json{{"id", 7}, {"name", "m"}, {"price", 1990}, {"content", "c"}, {"originalPrice", 2990}},
         Json{{"name", "n"}, {"price", 100}, {"content", "c"}, {"discount", "8折"}}}));
    ASSERT_TRUE(roles);
    EXPECT_EQ((*roles)[0].id, "7");
    EXPECT_EQ((*roles)[0].personRoleOriginalPriceStr(), "29.9");
    EXPECT_EQ((*roles)[1].id, "null");
    EXPECT_EQ((*roles)[1].personRoleOriginalPriceStr(), "");
    EXPECT_EQ((*roles)[1].discount, "8折");
    EXPECT_FALSE(VipRole::fromData(Json::array({Json{{"name", "m"}, {"price", "19.9"}, {"content", "c"}}})));
}

TEST(MembersList, DefaultsAndFailure)
{
    const auto members = MembersList::membersListFromJson(Json::array({Json{{"person", "p"}}}));
    ASSERT_TRUE(members);
    EXPECT_EQ(members->first(), (Member{"p", 2, false}));
    EXPECT_FALSE(MembersList::membersListFromJson(Json::array({Json{{"person", 1}}})));
}
