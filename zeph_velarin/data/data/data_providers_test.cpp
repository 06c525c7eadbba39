#include "data/data/area_voice_member_data_provider.h"
#include "service/account/auth_data_provider.h"
#include "data/data/user_data_provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

/// The process-wide caches start and end every test empty, also when a test fails half-way.
class CacheProviders : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        UserDataProvider::instance().resetForTest();
        AreaVoiceMemberDataProvider::instance().resetForTest();
        AuthDataProvider::instance().clear();
    }
};

} // namespace

TEST_F(CacheProviders, UserDataProviderAssemblesCachedUsersWithPlayingState)
{
    auto &users = UserDataProvider::instance();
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
}

TEST_F(CacheProviders, AuthAndVoiceLookups)
{
    auto &auth = AuthDataProvider::instance();
    EXPECT_FALSE(auth.isCurrentUid(""));
    auth.setup("me", "sig");
    EXPECT_TRUE(auth.isCurrentUid("me"));
    auth.clear();
    EXPECT_EQ(auth.signature(), "");

    auto &voice = AreaVoiceMemberDataProvider::instance();
    EXPECT_TRUE(voice.inChannelUserIdList("c").isEmpty());
    VoiceChannelMember a;
    a.id = "a";
    VoiceChannelMember b;
    b.id = "b";
    voice.setChannelMembers({"c", "area", {a, b}});
    EXPECT_EQ(voice.inChannelUserIdList("c"), QStringList({"a", "b"}));
    EXPECT_TRUE(voice.getVoiceChannelMemberSync("area", "c"));
    EXPECT_FALSE(voice.getVoiceChannelMemberSync("other", "c"));
}
