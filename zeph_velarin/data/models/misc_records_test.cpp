#include "data/models/default_area_avatar.h"
#include "data/models/discover_list_item.h"
#include "data/models/game_item.h"
#include "data/models/invitation_rewards_detail.h"
#include "data/models/robot_playing_data.h"
#include "data/models/client_music_bot_prepare_data.h"
#include "data/models/screen_share_purchase.h"
#include "data/models/wx_data.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zeph;
using json_qt::Json;

TEST(InvitationRewardsDetail, RepeatsTheLastUidForLongLists)
{
    Json uids = Json::array();
    for (int i = 0; i < 10; ++i)
        uids.push_back("u" + std::to_string(i));
    const auto many = InvitationRewardsDetail::fromJson(Json{{"inviteUserCount", 12}, {"inviteUids", uids}});
    ASSERT_EQ(many.inviteUids.size(), 11);
    EXPECT_EQ(many.inviteUids.last(), "u9");
    const auto few = InvitationRewardsDetail::fromJson(
        Json{{"inviteUserCount", 8}, {"inviteUids", {"a", 5, "c", "d", "e"}}, {"receiveRecords", Json::array()}});
    EXPECT_EQ(few.inviteUids, QStringList({"a", "5", "c", "d", "e"}));
    EXPECT_EQ(few.receiveRecords, QList<ReceiveRecords>{});
    const auto none = InvitationRewardsDetail::fromJson(Json{{"inviteUserCount", "8"}, {"inviteUids", {"a"}}});
    EXPECT_EQ(none.inviteUserCount, 0);
    EXPECT_TRUE(none.inviteUids.isEmpty());
    EXPECT_FALSE(none.receiveRecords);
    InvitationRewardsDetail changed = few;
    changed.receiveRecords = QList<ReceiveRecords>{ReceiveRecords{}};
    EXPECT_NE(changed, few);
}

TEST(ScreenSharePurchase, PlansAndOrders)
{
    const Json map{{"goodsId", 3}, {"name", "n"}, {"originPrice", "30元"}, {"monthAvgPrice", "20元/月"},
                   {"price", "60元"}, {"discount", "8折"}};
    const auto plan = ScreenSharePurchasePlan::fromJson(map);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->toJson(), map);
    EXPECT_EQ(plan->monthAveragePriceAmount(), "20");
    EXPECT_EQ(plan->monthAveragePriceUnit(), "元/月");
    ScreenSharePurchasePlan noDigits = *plan;
    noDigits.monthAvgPrice = "免费";
    EXPECT_EQ(noDigits.monthAveragePriceAmount(), "");
    EXPECT_EQ(noDigits.monthAveragePriceUnit(), "免费");
    EXPECT_FALSE(ScreenSharePurchasePlan::fromJson(Json{{"goodsId", "3"}}));

    const auto order = ScreenSharePurchaseOrder::fromJson(
        Json{{"orderNo", "o"}, {"qrCodeContent", "q"}, {"qrCodeExpireAt", "1700000000"}});
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->expired(QDateTime::fromSecsSinceEpoch(1700000001)));
    EXPECT_FALSE(order->expired(QDateTime::fromSecsSinceEpoch(1699999999)));
}

TEST(SmallRecords, DefaultsAndTexts)
{
    const auto bind = WxLoginBindPhone::fromJson(Json::object());
    EXPECT_EQ(bind.disabledStartTime, -1);
    EXPECT_FALSE(bind.success);
    EXPECT_EQ(bind.toJson().dump(),
              R"x({"uid":"","stealth":false,"signature":"","status":"","disabledStartTime":-1,"disabledEndTime":-1,"name":"","message":"","success":false})x");
    EXPECT_EQ(WxData::fromJson(Json{{"loginUrl", "u"}}).state, "");

    DiscoverListItem item;
    item.livingPersonNum = 999;
    EXPECT_EQ(item.livingPersonNumReadable(), "999");
    item.livingPersonNum = 1234567;
    EXPECT_EQ(item.livingPersonNumReadable(), "1,234,567");
    item.livingPersonNum = std::numeric_limits<qint64>::min();
    EXPECT_EQ(item.livingPersonNumReadable(), "-9,223,372,036,854,775,808");
    item.livingPersonNum = -1000;
    EXPECT_EQ(item.livingPersonNumReadable(), "-1,000");
    EXPECT_EQ(DiscoverListItem::fromMap(item.toMap()), item);

    ClientMusicBotPrepareData prepare;
    prepare.songId = "12a";
    EXPECT_EQ(prepare.songIdIntValue(), 0);
    prepare.songId = "42";
    EXPECT_EQ(prepare.songIdIntValue(), 42);
    EXPECT_FALSE(ClientMusicBotPrepareData::fromJson(Json{{"songName", "s"}}));

    EXPECT_FALSE(RobotPlayingData::fromMap(Json{{"songName", "s"}}));
    const auto playing = RobotPlayingData::fromMap(Json{{"songName", "s"}, {"singerName", "a"}, {"albumImage", "i"},
                                                        {"playStatus", "PAUSE"}, {"songEndTime", "123"}});
    EXPECT_FALSE(playing->playing);
    EXPECT_EQ(playing->songEndTime, 123);

    const auto custom = GameItem::fromSelector(Json{{"playingState", "Chess"}, {"id", 9}});
    EXPECT_EQ(custom.id, "9");
    EXPECT_TRUE(custom.isCustom);
    const auto options = TagSelectItemList::getTagSelectOption({custom});
    EXPECT_EQ(options.first().label, "Chess");
    EXPECT_TRUE(options.first().selected);
}

TEST(DefaultAreaAvatar, TextsOnly)
{
    EXPECT_EQ(DefaultAreaAvatar::fromJson(Json{{"url", "https://a/b.png"}, {"path", "/tmp/b.png"}}),
              (DefaultAreaAvatar{"https://a/b.png", "/tmp/b.png"}));
    EXPECT_EQ(DefaultAreaAvatar::fromJson(Json{{"url", 5}}), DefaultAreaAvatar{});
    EXPECT_EQ(DefaultAreaAvatar::fromJson(Json::array({1, 2})), DefaultAreaAvatar{});
    EXPECT_EQ(DefaultAreaAvatar::fromJson(Json{{"url", nullptr}, {"path", true}}), DefaultAreaAvatar{});
}
