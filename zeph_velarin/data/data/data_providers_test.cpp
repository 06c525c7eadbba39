#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/data/user_data_provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

TEST(UserDataProvider, AssemblesCachedUsersWithPlayingState)
{
    auto &users = UserDataProvider::instance();
    users.resetForTest();
    EXPECT_EQ(users.assembleUser("u"), nullptr);
    auto user = std::make_shared<User>();
    user->uid = "u";
    users.putUser(user);
    users.setPlayingState("u", UserPlayingState{"Chess"});
    EXPECT_EQ(users.assembleUser("u")->playingState->playingState, "Chess");
    auto robot = std::make_shared<RobotUser>();
    robot->uid = "bot";
    users.putUser(robot);
    EXPECT_EQ(users.assembleUser("bot"), robot);
    users.resetForTest();
}

TEST(AuthAndVoiceCaches, Lookups)
{
    auto &auth = AuthDataProvider::instance();
    EXPECT_FALSE(auth.isCurrentUid(""));
    auth.setup("me", "sig");
    EXPECT_TRUE(auth.isCurrentUid("me"));
    auth.clear();
    EXPECT_EQ(auth.signature(), "");

    auto &voice = AreaVoiceMemberDataProvider::instance();
    voice.resetForTest();
    EXPECT_TRUE(voice.inChannelUserIdList("c").isEmpty());
    VoiceChannelMember a;
    a.id = "a";
    VoiceChannelMember b;
    b.id = "b";
    voice.setChannelMembers({"c", "area", {a, b}});
    EXPECT_EQ(voice.inChannelUserIdList("c"), QStringList({"a", "b"}));
    EXPECT_TRUE(voice.getVoiceChannelMemberSync("area", "c"));
    EXPECT_FALSE(voice.getVoiceChannelMemberSync("other", "c"));
    voice.resetForTest();
}
