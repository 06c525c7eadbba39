#include "logic/bloc/mixer/mixer_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeph {
namespace {

using json_qt::Json;

TEST(MixerState, DerivedValuesFollowTheirFields)
{
    constexpr qint64 now = 1'700'000'000'000;
    struct BanCase {
        qint64 end;
        bool banned;
    };
    for (const BanCase c : {BanCase{0, false}, BanCase{now + 50, false}, BanCase{now + 100, false}, BanCase{now + 101, true},
                            BanCase{now + 150, true}, BanCase{now - 1000, false}}) {
        MixerState state;
        state.forceMutedEndTime = c.end;
        EXPECT_EQ(state.isForceMuted(now), c.banned) << c.end - now;
        EXPECT_EQ(state.microphoneIsForbidden(now), c.banned) << c.end - now;
    }

    struct DelayCase {
        int ms;
        NetworkDelayState state;
    };
    for (const DelayCase c : {DelayCase{0, NetworkDelayState::unknown}, DelayCase{1, NetworkDelayState::good},
                              DelayCase{100, NetworkDelayState::good}, DelayCase{101, NetworkDelayState::middle},
                              DelayCase{300, NetworkDelayState::middle}, DelayCase{301, NetworkDelayState::bad}}) {
        MixerState state;
        state.networkDelay = std::chrono::milliseconds(c.ms);
        EXPECT_EQ(state.networkDelayState(), c.state) << c.ms;
    }

    MixerState rights;
    rights.level = 2;
    rights.channelDisableVoice = {1, 2};
    EXPECT_TRUE(rights.isIdentityGroupMuted());
    EXPECT_TRUE(rights.microphoneIsForbidden(now));
    rights.level = 4;
    EXPECT_FALSE(rights.microphoneIsForbidden(now));

    MixerState channel;
    EXPECT_FALSE(channel.currentChannel().has_value());
    EXPECT_FALSE(channel.voiceChannelDetailShow());
    channel.channelId = QStringLiteral("v1");
    channel.channelAreaId = QStringLiteral("20001");
    channel.channelName = QStringLiteral("语音一");
    ASSERT_TRUE(channel.currentChannel().has_value());
    EXPECT_EQ(channel.currentChannel()->areaId, QStringLiteral("20001"));
    EXPECT_TRUE(channel.voiceChannelDetailShow());
    EXPECT_EQ(channel.speechHotkeyName(), QStringLiteral("未设置"));
}

TEST(MixerState, HotkeyArmingRules)
{
    MixerState speechOnly;
    speechOnly.speechHotkeyCode = {113};
    EXPECT_FALSE(speechOnly.shouldEnabledHotKeyTriggering()) << "free speech needs no speech key";
    MixerState pushToTalk = speechOnly;
    pushToTalk.isFreeSpeech = false;
    EXPECT_TRUE(pushToTalk.shouldEnabledHotKeyTriggering());
    MixerState recording = pushToTalk;
    recording.hotkeyRecordingType = HotkeyRecordingType::microphone;
    EXPECT_FALSE(recording.shouldEnabledHotKeyTriggering());
    MixerState toggle;
    toggle.headsetHotkeyCode = {77};
    EXPECT_TRUE(toggle.shouldEnabledHotKeyTriggering());

    EXPECT_TRUE(speechOnly.isHotkeyStateChanged(pushToTalk));
    EXPECT_TRUE(pushToTalk.isHotkeyStateChanged(recording));
    MixerState freeSpeechKey = speechOnly;
    freeSpeechKey.freeSpeechHotkeyCode = {114};
    EXPECT_TRUE(speechOnly.isHotkeyStateChanged(freeSpeechKey)) << "the free-speech binding alone counts";
    MixerState recordingOther = recording;
    recordingOther.hotkeyRecordingType = HotkeyRecordingType::speech;
    EXPECT_FALSE(recording.isHotkeyStateChanged(recordingOther)) << "which binding records does not count";
    MixerState levelOnly = speechOnly;
    levelOnly.realtimeVolume = 0.5;
    EXPECT_FALSE(speechOnly.isHotkeyStateChanged(levelOnly));
}

TEST(MixerState, RecordRoundTripsAndReadsBadVolumesAsDefaults)
{
    const Json initial = mixerRecord(MixerState{}, QStringLiteral("10001"));
    EXPECT_EQ(initial, Json::parse(R"({"microphoneEnabled":true,"headsetEnabled":true,"volumes":"0.65,1.0",
                                       "firstSpeechWithButton_10001":true})"));
    MixerState changed;
    changed.microphoneEnabled = false;
    changed.microphoneVolume = 0.1 + 0.2;
    changed.headsetVolume = 0.0;
    changed.canFirstSpeechWithButton = false;
    const auto back = mixerStateFromRecord(mixerRecord(changed, QStringLiteral("10001")), QStringLiteral("10001"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, changed) << "shortest round-trip text reads back exactly";
    EXPECT_EQ(volumesText(1.0, 0.0), QStringLiteral("1.0,0.0"));
    EXPECT_EQ(volumesText(std::numeric_limits<double>::quiet_NaN(), 7.0), QStringLiteral("0.65,1.0"));

    struct VolumeCase {
        const char *volumes;
        double microphone;
        double headset;
    };
    for (const VolumeCase c : {VolumeCase{"1.5,abc", 1.0, 1.0}, VolumeCase{"-0.2", 0.0, 1.0}, VolumeCase{"", 0.65, 1.0},
                               VolumeCase{"nan,inf", 0.65, 1.0}, VolumeCase{"0.3,0.4,0.9", 0.3, 0.4}}) {
        const auto state = mixerStateFromRecord(Json{{"volumes", c.volumes}}, QStringLiteral("10001"));
        ASSERT_TRUE(state.has_value()) << c.volumes;
        EXPECT_EQ(state->microphoneVolume, c.microphone) << c.volumes;
        EXPECT_EQ(state->headsetVolume, c.headset) << c.volumes;
    }
    const auto numberVolumes = mixerStateFromRecord(Json{{"volumes", 0.2}}, QStringLiteral("10001"));
    ASSERT_TRUE(numberVolumes.has_value());
    EXPECT_EQ(numberVolumes->microphoneVolume, 0.65);

    for (const char *bad : {R"({"microphoneEnabled":"no"})", R"({"headsetEnabled":1})",
                            R"({"firstSpeechWithButton_10001":null})", R"([true])"}) {
        EXPECT_FALSE(mixerStateFromRecord(Json::parse(bad), QStringLiteral("10001")).has_value()) << bad;
    }

    // A's record read while B signs in: B has not seen the notice, and B's record drops A's member.
    MixerState seen;
    seen.canFirstSpeechWithButton = false;
    const Json recordOfA = mixerRecord(seen, QStringLiteral("10001"));
    const auto forB = mixerStateFromRecord(recordOfA, QStringLiteral("10002"));
    ASSERT_TRUE(forB.has_value());
    EXPECT_TRUE(forB->canFirstSpeechWithButton);
    EXPECT_FALSE(mixerRecord(*forB, QStringLiteral("10002")).contains("firstSpeechWithButton_10001"));
}

TEST(MixerState, VoiceSettingsReadUpToTheFirstFailure)
{
    struct Case {
        const char *text;
        VoiceSettingValues values;
        bool failed;
    };
    const VoiceSettingValues defaults;
    VoiceSettingValues pushToTalk;
    pushToTalk.isFreeSpeech = false;
    VoiceSettingValues all{false, false, false, true, false};
    const Case cases[] = {
        {"", defaults, false},
        {R"({"ai": false})", defaults, true},
        {R"({"isFreeSpeech": false, "ai": "x"})", pushToTalk, true},
        {R"({"isFreeSpeech": "false"})", defaults, true},
        {"not json", defaults, true},
        {"[1,2]", defaults, true},
        {R"({"isFreeSpeech": false, "ai": false, "echoCancellation": false, "microphoneBoost": true,
             "showVoiceChannelDetail": false, "noiseSuppression": true})", all, false},
    };
    for (const Case &c : cases) {
        const VoiceSettingRead read = readVoiceSettings(QString::fromUtf8(c.text));
        EXPECT_EQ(read.values, c.values) << c.text;
        EXPECT_EQ(!read.error.isEmpty(), c.failed) << c.text;
    }
    MixerState state;
    state.isFreeSpeech = false;
    state.microphoneBoost = true;
    EXPECT_EQ(voiceSettingsRecord(state), Json::parse(R"({"isFreeSpeech":false,"echoCancellation":true,
        "noiseSuppression":true,"microphoneBoost":true,"ai":true,"showVoiceChannelDetail":true})"));
}

} // namespace
} // namespace zeph
