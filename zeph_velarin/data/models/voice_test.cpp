#include "data/models/voice_channel_member.h"
#include "data/models/voice_device.h"
#include "data/models/voice_quality.h"

#include <gtest/gtest.h>

using namespace zeph;
using json_qt::Json;

namespace {

VoiceChannelMember member(const QString &uid, int level, const QString &enter, bool sharing = false,
                          RobotType bot = RobotType::unknown)
{
    VoiceChannelMember m;
    m.id = uid;
    m.level = level;
    m.enterTime = enter;
    m.isScreenSharing = sharing;
    m.isBot = bot != RobotType::unknown;
    m.botType = bot;
    return m;
}

QStringList ids(const QList<VoiceChannelMember> &members)
{
    QStringList result;
    for (const auto &m : members)
        result.append(m.id);
    return result;
}

} // namespace

TEST(VoiceChannelMember, DecodesWithDefaults)
{
    EXPECT_FALSE(VoiceChannelMember::fromMap(Json{{"uid", 123}}));
    const auto m = VoiceChannelMember::fromMap(
        Json{{"uid", "u"}, {"screenSharingState", "OPEN"}, {"isBot", "yes"}, {"botType", "CLIENT_MUSIC_ROBOT"}});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->level, 2);
    EXPECT_EQ(m->enterTime, "0");
    EXPECT_TRUE(m->isScreenSharing);
    EXPECT_FALSE(m->isBot);
    EXPECT_EQ(m->botType, RobotType::clientMusic);
    EXPECT_EQ(member("a", 2, "007"), member("a", 2, "7"));
    EXPECT_NE(member("a", 2, "7"), member("a", 4, "7"));
    // A member who starts sharing is a change: the channel list's rows skip equal members.
    EXPECT_NE(member("a", 2, "7"), member("a", 2, "7", true));
    const VoiceChannelMembers before{"c", "a", {member("a", 2, "7"), member("b", 1, "8")}};
    VoiceChannelMembers after = before;
    after.members[1].isScreenSharing = true;
    EXPECT_NE(before, after);
    const VoiceChannelMembers sharing = after;
    after.members[1].dimensions = "640x360";
    EXPECT_NE(after, sharing);
}

TEST(VoiceChannelMembers, CardOrderKeepsSelfFirst)
{
    const VoiceChannelMembers channel{
        "c", "a",
        {member("low", 1, "50"), member("sharer", 2, "10", true), member("me", 1, "1"),
         member("music", 1, "1", false, RobotType::clientMusic), member("owner", 16, "5"), member("late", 1, "90"),
         member("engine", 1, "")}};
    EXPECT_EQ(ids(channel.voiceDetailCardSort("me")),
              QStringList({"me", "sharer", "music", "owner", "late", "low", "engine"}));
    EXPECT_EQ(ids(channel.listVoiceDetailSort()),
              QStringList({"music", "owner", "sharer", "late", "low", "me", "engine"}));
    // Nobody signed in: no member is put first for being the user.
    EXPECT_EQ(ids(channel.voiceDetailCardSort("")).first(), "sharer");
    EXPECT_TRUE(member("me", 1, "1").isSelf("me"));
    EXPECT_FALSE(member("me", 1, "1").isSelf(""));
}

TEST(VoiceDevices, DefaultsAndOptions)
{
    const QList<VoiceDevice> devices{{"1", "Mic", false}, {"2", "Headset", true}};
    EXPECT_EQ(VoiceDeviceListExt::defaultDeviceId(devices), "2");
    EXPECT_EQ(VoiceDeviceListExt::defaultDeviceId({{"1", "Mic", false}}), "");
    EXPECT_FALSE(VoiceDeviceListExt::getDeviceDevice({}));
    EXPECT_EQ(VoiceDeviceListExt::getDevice(devices, "1")->deviceName, "Mic");
    const auto option = VoiceDeviceExt::asOption(devices[1]);
    EXPECT_EQ(option.value, "default");
    EXPECT_EQ(option.label, "默认 - Headset");
    EXPECT_EQ(devices[1].toString(), "VoiceDevice(Headset - [default])");
    EXPECT_TRUE(devices[0].copyWith().isDefault);
}

TEST(VoiceQuality, WordsAndFallback)
{
    EXPECT_EQ(VoiceQualityExt::fromString("96k"), VoiceQuality::bitrate64);
    EXPECT_EQ(VoiceQualityExt::fromString("128k"), VoiceQuality::bitrate128);
    EXPECT_EQ(VoiceQualityExt::word(VoiceQuality::bitrate16), "16k");
    EXPECT_EQ(toString(VoiceLatency::standard), "VoiceLatency.standard");
    EXPECT_EQ(latencyWire(VoiceLatency::low), "LOW");
}
