#include "data/data/area_voice_member_data_provider.h"
#include "data/data/auth_data_provider.h"
#include "data/data/emoji_data_provider.h"
#include "data/data/user_data_provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

TEST(EmojiDataProvider, LoadsSortedAndSkipsBadKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("emoji.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"128077": {"chinese": "赞", "index": 10}, "x": {"chinese": "bad", "index": 0},
                  "55296": {"chinese": "surrogate", "index": 0}, "128512": {"chinese": "笑", "index": 2}})");
    file.close();
    auto &provider = EmojiDataProvider::instance();
    provider.resetForTest();
    EXPECT_FALSE(provider.getEmojis(dir.filePath("missing.json")));
    ASSERT_TRUE(provider.getEmojis(path));
    ASSERT_EQ(provider.emojis().size(), 2);
    EXPECT_EQ(provider.emojis()[0], (Emoji{"笑", QString::fromUcs4(U"\U0001F600"), "2"}));
    EXPECT_EQ(provider.emojis()[1].name, "赞");
    EXPECT_FALSE(provider.emojiOf("x"));
    provider.resetForTest();

    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("[1, 2");
    broken.close();
    EXPECT_FALSE(provider.getEmojis(path));
    EXPECT_TRUE(provider.emojis().isEmpty());
}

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
