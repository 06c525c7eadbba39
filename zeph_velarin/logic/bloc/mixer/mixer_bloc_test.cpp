#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/bloc/mixer/mixer_bloc_holder.h"

#include "bloc/storage.h"
#include "data/data/account/hotkey_setting_data_provider.h"
#include "data/data/account/notification_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/robots/music_robot_data_provider.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_mock.h"
#include "data/sdk/trtc/trtc.h"
#include "data/socket/st_area_payloads.h"
#include "etc/audio/audio_player.h"
#include "etc/api/api_service.h"
#include "etc/audio/audio_service.h"
#include "fake_service/routes_rtc.h"
#include "input_hook/fake_event_channel.h"
#include "input_hook/fake_method_channel.h"
#include "input_hook/hook_channels.h"
#include "input_hook/method_channel.h"
#include "keyboard_event/virtual_key_names.h"
#include "mouse_event/mouse_event_plugin.h"
#include "rtc_standin/room_server.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_sdk.h"
#include "logic/hotkey/hotkey_service.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace zeph {
namespace {

using provider_test::Json;
using test_support::waitFor;
using namespace std::chrono_literals;

const QString kArea = QStringLiteral("20001");
const QString kVoice = QStringLiteral("v1");

QVariantList press(int code) { return {0, code, 0, 0, 0, 0}; }
QVariantList release(int code) { return {1, code, 0, 0x80, 0, 0}; }
QVariantList mouse(int message) { return {message, 0, 0, 0, 0, 10, 20}; }

/// Tone players that write down the tone files asked for.
class TonePlayers final : public AudioPlayerFactory {
public:
    class Player final : public AudioPlayer {
    public:
        explicit Player(QStringList &played) : m_played(played) {}
        void play(const QUrl &source, double) override
        {
            m_source = source;
            m_played.append(source.fileName());
        }
        [[nodiscard]] bool isPlaying() const override { return false; }
        [[nodiscard]] QUrl source() const override { return m_source; }
        void setOnEnded(std::function<void()>) override {}

    private:
        QStringList &m_played;
        QUrl m_source;
    };
    explicit TonePlayers(QStringList &played) : m_played(played) {}
    std::unique_ptr<AudioPlayer> create(Kind) override { return std::make_unique<Player>(m_played); }

private:
    QStringList &m_played;
};

std::shared_ptr<const SocketPackageObject> voiceBan(const QString &area, std::optional<QString> disableTo)
{
    auto payload = std::make_shared<StAreaPersonVoiceDisabledChanged>();
    payload->area = area;
    payload->disableTo = std::move(disableTo);
    return payload;
}
std::shared_ptr<const SocketPackageObject> kickedOut(const QString &area)
{
    auto payload = std::make_shared<StAreaPersonKickOut>();
    payload->area = area;
    return payload;
}
std::shared_ptr<const SocketPackageObject> channelOut(const QString &area, const QString &channel)
{
    auto payload = std::make_shared<StAreaChannelPersonOut>();
    payload->area = area;
    payload->channel = channel;
    return payload;
}
std::shared_ptr<const SocketPackageObject> channelDeleted(const QString &area, const QString &channel)
{
    auto payload = std::make_shared<StAreaChannelDeleted>();
    payload->area = area;
    payload->channel = channel;
    return payload;
}
std::shared_ptr<const SocketPackageObject> areaDeleted(const QString &area)
{
    auto payload = std::make_shared<StAreaDeleted>();
    payload->area = area;
    return payload;
}

/// The voice session against the test service (with its room server), the messaging mock for
/// pushed events, a stand-in engine of its own, tones written down, hotkeys over fake hook
/// channels and the persisted-state store in a temporary folder.
class MixerBlocTest : public provider_test::ProviderTest {
protected:
    MixerBlocTest()
        : ProviderTest(provider_test::ProviderTestOptions{.mockEngine = true, .defaultRoutes = true, .timeScale = 0.05})
    {
    }

    void SetUp() override
    {
        ProviderTest::SetUp();
        fake_service::seedVoiceRooms(m_service);
        m_rooms = fake_service::installRtcRoutes(m_service);
        ASSERT_NE(m_rooms, nullptr);
        bloc::Storage::install(bloc::Storage::open(m_dir.filePath(QStringLiteral("store"))));

        input_hook::HookChannels::install(&m_keys, &m_mice, &m_methods);
        mouse_event::MouseEventPlugin::resetForTest();
        keyboard_event::VirtualKeyNames::resetForTest();
        HotkeyService::resetForTest();
        input_hook::ChannelMap names;
        names.entries = {{113, QVariantList{"F2"}}, {162, QVariantList{"Control"}}};
        m_methods.answer(QStringLiteral("getVirtualKeyMap"), 0, QVariant::fromValue(input_hook::ChannelMap{}));
        m_methods.answer(QStringLiteral("getVirtualKeyMap"), 1, QVariant::fromValue(names));

        // The engine and its SDK live for the whole program, as the application's do: a leave
        // the holder started at its close may still finish after the test.
        static rtc_standin::TrtcSdk *sdk = new rtc_standin::TrtcSdk();
        static TRTC *engine = [] {
            auto *made = new TRTC([] { return sdk; });
            test_support::runTask(made->init());
            return made;
        }();
        m_sdk = sdk;
        m_engine = engine;
        m_sdk->setRoomServerUrl(m_rooms->url().toString());
        m_engine->login(QStringLiteral("sig-10001"), QStringLiteral("10001"));
        m_audio = std::make_unique<AudioService>(std::make_unique<TonePlayers>(m_tones));
        ASSERT_TRUE(test_support::runTask(NotificationDataProvider::instance().initNotification()));

        // The area page caches its channels and area detail before a voice row can be joined.
        Channel voice;
        voice.id = kVoice;
        voice.name = QStringLiteral("语音一");
        voice.areaId = kArea;
        voice.channelType = ChannelTypeDetail::voiceChannel;
        ChannelDataProvider::instance().updateChannel(voice);
        ASSERT_TRUE(test_support::runTask(AreaDataDetailProvider::instance().fetchAreaDetailInfo(kArea)).has_value());
    }

    void TearDown() override
    {
        m_holder.reset();
        if (m_engine->inRoom()) {
            test_support::runTask(m_engine->leaveRoom(), 10s);
        }
        (void)test_support::flushPosted();
        HotkeyService::resetForTest();
        mouse_event::MouseEventPlugin::resetForTest();
        input_hook::HookChannels::install(nullptr, nullptr, nullptr);
        keyboard_event::VirtualKeyNames::resetForTest();
        bloc::Storage::install(nullptr);
        ProviderTest::TearDown();
    }

    MixerBloc::Services services()
    {
        MixerBloc::Services services;
        services.engine = m_engine;
        services.hotkeys = &HotkeyService::instance();
        services.audio = m_audio.get();
        services.notifications = &NotificationDataProvider::instance();
        services.hotkeySettings = &HotkeySettingDataProvider::instance();
        return services;
    }

    /// A started holder, once its settings and bindings have been read.
    MixerBloc &start()
    {
        m_holder = std::make_unique<MixerBlocHolder>(nullptr, SessionContext::application(), services());
        m_holder->start();
        EXPECT_TRUE(waitFor([&] { return !bloc().state().speechHotkeyCode.isEmpty() && !bloc().isBusy(); }));
        return bloc();
    }
    MixerBloc &bloc() { return *m_holder->bloc(); }

    bool join(const QString &channel = kVoice)
    {
        if (test_support::runTask(ChannelDataProvider::instance().joinVoiceChannel(kArea, channel)) != AreaJoinChannelResult::success) {
            return false;
        }
        return waitFor([&] { return bloc().state().voiceEntered && bloc().state().channelId == channel; }, 10s);
    }
    /// Joined and settled: the switches re-applied and the crowd check done.
    bool joinSettled()
    {
        return join() && waitFor([&] { return !bloc().isBusy(); }, 10s);
    }

    static void push(std::shared_ptr<const SocketPackageObject> payload) { Q_EMIT mock::IM::instance().areaEvent(payload); }
    static void connection(bool up) { Q_EMIT mock::IM::instance().networkStateChanged(NetworkChangedEvent{up}); }

    [[nodiscard]] QStringList roomMembers() const { return m_rooms->members(kVoice); }
    [[nodiscard]] int exitRequests() const { return int(requestsTo(QStringLiteral("/member/v1/removeFromChannel")).size()); }
    [[nodiscard]] int mixerUpdates() const { return count(QStringLiteral("/client/v1/settings/v1/mixerUpdate")); }

    rtc_standin::RoomServer *m_rooms = nullptr;
    rtc_standin::TrtcSdk *m_sdk = nullptr;
    TRTC *m_engine = nullptr;
    QStringList m_tones;
    std::unique_ptr<AudioService> m_audio;
    input_hook::FakeEventChannel m_keys{QStringLiteral("keyboard_event/event")};
    input_hook::FakeEventChannel m_mice{QStringLiteral("mouse_event/event")};
    input_hook::FakeMethodChannel m_methods{QStringLiteral("keyboard_event")};
    std::unique_ptr<MixerBlocHolder> m_holder;
};

TEST_F(MixerBlocTest, AFirstStartHasTheDefaultsAndTheF2Binding)
{
    MixerBloc &mixer = start();
    const MixerState &state = mixer.state();
    EXPECT_TRUE(state.microphoneEnabled);
    EXPECT_TRUE(state.headsetEnabled);
    EXPECT_EQ(state.microphoneVolume, 0.65);
    EXPECT_EQ(state.headsetVolume, 1.0);
    EXPECT_TRUE(state.isFreeSpeech);
    EXPECT_TRUE(state.ai);
    EXPECT_EQ(state.echoCancellationLevel, 100);
    EXPECT_FALSE(state.microphoneBoost);
    EXPECT_EQ(state.speechHotkeyCode, HotkeyKeys{113});
    EXPECT_FALSE(state.voiceEntered);
    EXPECT_TRUE(m_engine->hotkeyPressDown.value()) << "free speech lets the microphone through";
    EXPECT_EQ(mixerUpdates(), 0) << "reading settings writes nothing";
    EXPECT_TRUE(m_reports.isEmpty()) << m_reportLabels.join(QLatin1Char('|')).toStdString();
}

TEST_F(MixerBlocTest, UnreadableServerSettingsKeepTheDefaultsFromThereWithOneReport)
{
    struct Case {
        const char *document;
        bool isFreeSpeech;
        bool ai;
    };
    for (const Case c : {Case{"not json", true, true}, Case{R"({"isFreeSpeech":"no"})", true, true},
                         Case{R"({"isFreeSpeech":false,"ai":"x","echoCancellation":false})", false, true}}) {
        m_service.data()["mixerDocuments"]["10001"] = c.document;
        const int reportsBefore = int(m_reports.size());
        MixerBloc &mixer = start();
        EXPECT_EQ(mixer.state().isFreeSpeech, c.isFreeSpeech) << c.document;
        EXPECT_EQ(mixer.state().ai, c.ai) << c.document;
        EXPECT_TRUE(mixer.state().echoCancellation) << c.document;
        EXPECT_EQ(m_reportLabels.mid(reportsBefore), QStringList{"mixer voice settings"}) << c.document;
        m_holder.reset();
    }
}

TEST_F(MixerBlocTest, JoiningEntersTheRoomWithTheToneAndAPushedRemovalLeavesIt)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    EXPECT_EQ(m_tones, QStringList{"enter_voice.wav"});
    EXPECT_TRUE(roomMembers().contains("10001"));
    EXPECT_EQ(mixer.state().channelName, QStringLiteral("语音一"));
    EXPECT_EQ(m_holder->view().channelId, kVoice);
    EXPECT_FALSE(m_engine->localMuted.value());

    push(channelOut(kArea, QStringLiteral("v2")));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(mixer.state().voiceEntered) << "another channel's removal";

    push(channelOut(kArea, kVoice));
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    EXPECT_EQ(m_tones, (QStringList{"enter_voice.wav", "exit_voice.wav"}));
    EXPECT_TRUE(ChannelDataProvider::instance().currentVoiceChannelId().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !roomMembers().contains("10001"); }));
    EXPECT_EQ(exitRequests(), 0) << "the server removed the user itself";
    EXPECT_EQ(mixer.previousChannelId(), kVoice);
}

TEST_F(MixerBlocTest, AreaEventsOfTheVoiceAreaEndTheSession)
{
    struct Case {
        const char *name;
        std::shared_ptr<const SocketPackageObject> payload;
        bool exits;
    };
    const Case cases[] = {
        {"another area's kick", kickedOut(QStringLiteral("20002")), false},
        {"kick", kickedOut(kArea), true},
        {"another channel deleted", channelDeleted(kArea, QStringLiteral("c1")), false},
        {"channel deleted", channelDeleted(kArea, kVoice), true},
        {"another area deleted", areaDeleted(QStringLiteral("20002")), false},
        {"area deleted", areaDeleted(kArea), true},
    };
    MixerBloc &mixer = start();
    for (const Case &c : cases) {
        if (!mixer.state().voiceEntered) {
            ASSERT_TRUE(joinSettled()) << c.name;
        }
        m_tones.clear();
        push(c.payload);
        ASSERT_TRUE(test_support::flushPosted());
        EXPECT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
        EXPECT_EQ(!mixer.state().voiceEntered, c.exits) << c.name;
        EXPECT_EQ(m_tones.contains("exit_voice.wav"), c.exits) << c.name;
    }
    EXPECT_EQ(exitRequests(), 0);
}

TEST_F(MixerBlocTest, MovingToAnotherChannelLeavesTheOldRoomFirst)
{
    Channel second;
    second.id = QStringLiteral("v2");
    second.name = QStringLiteral("语音二");
    second.areaId = kArea;
    second.channelType = ChannelTypeDetail::voiceChannel;
    ChannelDataProvider::instance().updateChannel(second);
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    m_tones.clear();
    ASSERT_TRUE(join(QStringLiteral("v2")));
    EXPECT_EQ(mixer.state().channelName, QStringLiteral("语音二"));
    EXPECT_EQ(mixer.previousChannelId(), kVoice);
    EXPECT_TRUE(waitFor([&] { return !roomMembers().contains("10001") && m_rooms->members("v2").contains("10001"); }));
    EXPECT_EQ(m_tones, QStringList{"enter_voice.wav"}) << "a move plays the enter tone only";

    // Entering the channel the person is in does nothing.
    const int enters = int(rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("enterRoom")).size());
    mixer.add(MixerChannelEnter{QStringLiteral("v2"), QStringLiteral("语音二"), kArea, 16, {}, {}, 0});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_EQ(int(rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("enterRoom")).size()), enters);
}

TEST_F(MixerBlocTest, TheChannelsSpeakingRightsAndTheMemberLevelFollowTheirUpdates)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    const int level = mixer.state().level;
    ASSERT_GT(level, 0);
    Channel forbidden = *ChannelDataProvider::instance().cachedChannel(kVoice);
    forbidden.name = QStringLiteral("语音一（静）");
    forbidden.disableVoice = {level};
    ChannelDataProvider::instance().updateChannel(forbidden);
    ASSERT_TRUE(waitFor([&] { return mixer.state().isIdentityGroupMuted(); }));
    EXPECT_EQ(mixer.state().channelName, QStringLiteral("语音一（静）"));
    EXPECT_TRUE(m_engine->forceMuted.value());
    EXPECT_TRUE(mixer.state().microphoneEnabled) << "the user's own switch stays";

    // Another level may speak.
    AreaDetail detail = *AreaDataDetailProvider::instance().getCacheById(kArea);
    detail.level = level == 16 ? 8 : 16;
    Q_EMIT AreaDataDetailProvider::instance().areaDetailChanged(AreaDetailChange{AreaDetailUpdatedReason::updateAreaDetails, detail});
    ASSERT_TRUE(waitFor([&] { return mixer.state().level == detail.level; }));
    EXPECT_FALSE(m_engine->forceMuted.value());
}

TEST_F(MixerBlocTest, TheMicrophoneIsSwitchedOffInAChannelOfMoreThanTwenty)
{
    for (const int members : {20, 21}) {
        Json list = Json::array({"10001"});
        for (int n = 1; n < members; ++n) {
            list.push_back("3" + std::to_string(10000 + n));
        }
        m_service.data()["voiceMembers"][kVoice.toStdString()] = list;
        AreaVoiceMemberDataProvider::instance().updateChannelMemberWaitForEventCycle(kArea, kVoice);
        ASSERT_TRUE(waitFor([&] {
            const auto cached = AreaVoiceMemberDataProvider::instance().getVoiceChannelMemberSync(kArea, kVoice);
            return cached && cached->members.size() == members;
        }));
        m_toasts.clear();
        MixerBloc &mixer = start();
        ASSERT_TRUE(joinSettled()) << members;
        EXPECT_EQ(mixer.state().microphoneEnabled, members <= MixerBloc::kCrowdLimit) << members;
        EXPECT_EQ(m_toasts.contains(QStringLiteral("info ") + MixerBloc::kCrowdToast), members > MixerBloc::kCrowdLimit) << members;
        EXPECT_EQ(m_engine->localMuted.value(), members > MixerBloc::kCrowdLimit) << members;
        m_holder->exitVoice(QStringLiteral("clickMixerCallExitIcon"));
        ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
        m_holder.reset();
        bloc::Storage::installed()->remove(QStringLiteral("MixerBloc"));
        ASSERT_TRUE(waitFor([] { return ChannelDataProvider::instance().currentVoiceChannelId().isEmpty(); }));
    }
}

TEST_F(MixerBlocTest, APushedBanMutesUntilItsEndAndAsksTheServerAgain)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    const int checksBefore = count(QStringLiteral("/client/v1/area/v1/member/v1/checkMemberState"));
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + 10'000;
    push(voiceBan(QStringLiteral("20002"), QString::number(end)));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(mixer.state().forceMutedEndTime, 0) << "another area's ban";

    push(voiceBan(kArea, QString::number(end)));
    ASSERT_TRUE(waitFor([&] { return mixer.state().forceMutedEndTime == end; }));
    EXPECT_TRUE(mixer.isForceMuted());
    EXPECT_TRUE(m_engine->forceMuted.value());
    EXPECT_TRUE(mixer.state().microphoneEnabled) << "the user's own switch stays";
    // The scaled ten seconds pass: the ban ends and the server, which holds no ban, is asked again.
    ASSERT_TRUE(waitFor([&] { return mixer.state().forceMutedEndTime == 0; }, 10s));
    EXPECT_TRUE(waitFor([&] { return count(QStringLiteral("/client/v1/area/v1/member/v1/checkMemberState")) > checksBefore; }));
    EXPECT_TRUE(waitFor([&] { return !m_engine->forceMuted.value() && !mixer.isBusy() && !mixer.banCheckTimerActive(); }));
    EXPECT_EQ(mixer.state().forceMutedEndTime, 0);
}

TEST_F(MixerBlocTest, ARecheckExtendsTheBanAndTheEarlierWaitLeavesItAlone)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 extended = now + 3'600'000;
    m_service.data()["memberStates"][kArea.toStdString()]["10001"]["disableVoiceTo"] = extended;
    push(voiceBan(kArea, QString::number(now + 2'000)));
    ASSERT_TRUE(waitFor([&] { return mixer.state().forceMutedEndTime == extended; }, 10s));
    // Both the wait for the first end and the re-check have run; the longer ban holds.
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }, 10s));
    EXPECT_EQ(mixer.state().forceMutedEndTime, extended);
    EXPECT_TRUE(mixer.isForceMuted());
    EXPECT_TRUE(mixer.banCheckTimerActive()) << "the next re-check waits for the new end";
}

TEST_F(MixerBlocTest, BadBanTimesEndAtOnceOrKeepTheEnd)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    push(voiceBan(kArea, QStringLiteral("abc")));
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy() && !mixer.banCheckTimerActive(); }));
    ASSERT_TRUE(test_support::flushPosted());
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_EQ(mixer.state().forceMutedEndTime, 0);
    EXPECT_FALSE(mixer.isForceMuted());

    const qint64 end = QDateTime::currentMSecsSinceEpoch() + 3'600'000;
    mixer.add(MixerVoiceForbiddenChanged{end});
    m_service.data()["memberStates"][kArea.toStdString()]["10001"]["disableVoiceTo"] = "soon";
    const int reportsBefore = int(m_reports.size());
    mixer.add(MixerMuteDurationFetching{kArea});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_EQ(mixer.state().forceMutedEndTime, end) << "a non-integer end keeps the end time";
    EXPECT_EQ(m_reportLabels.mid(reportsBefore).count(QStringLiteral("mixer ban re-check")), 1)
        << m_reportLabels.join(QLatin1Char('|')).toStdString();

    // Ends at the edges of the range: the farthest bans, the earliest ends at once (the server
    // holds no ban by then). The wait for the farthest end stays pending.
    m_service.data()["memberStates"] = Json::object();
    push(voiceBan(kArea, QStringLiteral("9223372036854775807")));
    ASSERT_TRUE(waitFor([&] { return mixer.state().forceMutedEndTime == std::numeric_limits<qint64>::max(); }));
    EXPECT_TRUE(mixer.isForceMuted());
    EXPECT_TRUE(mixer.banCheckTimerActive());
    push(voiceBan(kArea, QStringLiteral("-9223372036854775808")));
    ASSERT_TRUE(waitFor([&] { return mixer.state().forceMutedEndTime == 0 && !mixer.banCheckTimerActive(); }));
    EXPECT_FALSE(mixer.isForceMuted());
}

TEST_F(MixerBlocTest, SwitchingTheHeadsetOffClosesTheMicrophoneWithoutItsTone)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    m_tones.clear();
    mixer.add(MixerToggleHeadset{false, false});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_FALSE(mixer.state().headsetEnabled);
    EXPECT_FALSE(mixer.state().microphoneEnabled);
    EXPECT_TRUE(m_engine->remoteMuted.value());
    EXPECT_TRUE(m_engine->localMuted.value());
    EXPECT_EQ(m_tones, QStringList{"headset_mute.wav"});

    mixer.add(MixerToggleHeadset{true, false});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(mixer.state().headsetEnabled);
    EXPECT_FALSE(mixer.state().microphoneEnabled) << "the microphone stays off";
    EXPECT_EQ(m_tones, (QStringList{"headset_mute.wav", "cancel_headset_mute.wav"}));

    mixer.add(MixerToggleMicrophone{true, true, false});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(mixer.state().microphoneEnabled);
    EXPECT_FALSE(m_engine->localMuted.value());
    EXPECT_EQ(m_tones.last(), QStringLiteral("cancel_microphone_mute.wav"));

    // The switches survive a restart; the volumes with them.
    mixer.add(MixerVolumeUpdate{0.3, VoiceDeviceType::headset});
    mixer.add(MixerToggleHeadset{false, false});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    m_holder->exitVoice({});
    m_holder.reset();
    MixerBloc &again = start();
    EXPECT_FALSE(again.state().headsetEnabled);
    EXPECT_FALSE(again.state().microphoneEnabled);
    EXPECT_EQ(again.state().headsetVolume, 0.3);
    EXPECT_TRUE(m_engine->remoteMuted.value());
}

TEST_F(MixerBlocTest, LossesAndReturnsOfTheConnectionKeepTheSessionAndNoTimer)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    connection(false);
    connection(false);
    EXPECT_TRUE(mixer.socketLossTimerActive());
    connection(true);
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(mixer.socketLossTimerActive());
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(mixer.state().voiceEntered);

    // The server no longer has the user in the channel: the return exits, and so does the engine's
    // recovery.
    ChannelDataProvider::instance().clear();
    connection(true);
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    ASSERT_TRUE(joinSettled());
    Q_EMIT m_engine->rtcController(RtcEvent{});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(mixer.state().voiceEntered) << "the server took the user back";
    ChannelDataProvider::instance().clear();
    Q_EMIT m_engine->rtcController(RtcEvent{});
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    EXPECT_EQ(exitRequests(), 0);
}

TEST_F(MixerBlocTest, ArrivalsGetTheirStoredVolumeAndOneBroadcastOfTheMicrophone)
{
    UserVoiceProvider::instance().updateUserVoice(QStringLiteral("10005"), false, 0.8);
    UserVoiceProvider::instance().updateUserVoice(QStringLiteral("10004"), true, 0.3);
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    rtc_standin::test_control::clearCallLog(m_sdk);
    m_rooms->addSimulatedMember(QStringLiteral("v1"), QStringLiteral("10004"));
    m_rooms->addSimulatedMember(QStringLiteral("v1"), QStringLiteral("10005"));
    const auto volumes = [&] { return rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("setRemoteAudioVolume")); };
    const auto broadcasts = [&] { return rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("sendCustomCmdMsg")); };
    ASSERT_TRUE(waitFor([&] { return volumes().size() == 2 && broadcasts().size() == 1; }));
    EXPECT_EQ(volumes()[0].args, (Json{{"userId", "10004"}, {"volume", 30}}));
    EXPECT_EQ(volumes()[1].args, (Json{{"userId", "10005"}, {"volume", 0}})) << "a member switched off plays at 0";
    EXPECT_EQ(broadcasts()[0].args["data"], "0") << "the microphone is on";
    // Long past the (shortened) throttle window: the burst was told once.
    test_support::processEventsFor(100ms);
    EXPECT_EQ(broadcasts().size(), 1);
    EXPECT_TRUE(mixer.state().voiceEntered);
}

TEST_F(MixerBlocTest, AFailedConnectionOrALongLossLeavesTheChannel)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    Q_EMIT m_engine->connectionStatusChanged(ConnectionStatus::failed);
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    EXPECT_TRUE(waitFor([&] { return exitRequests() == 1; })) << "left as the exit icon leaves";
    EXPECT_TRUE(m_toasts.contains(QStringLiteral("error ") + MixerBloc::kJoinFailedToast));

    setSwitches({{QStringLiteral("ZEPH_DEV_ENABLE_QUIT_VOICE_WHEN_SOCKET_LOST"), QStringLiteral("true")}});
    ASSERT_TRUE(waitFor([] { return ChannelDataProvider::instance().currentVoiceChannelId().isEmpty(); }));
    ASSERT_TRUE(joinSettled());
    ASSERT_TRUE(waitFor([&] { return mixer.state().connectionStatus == ConnectionStatus::succeed; }));
    timing::ScopedTimeScale instant(0.0001);
    connection(false);
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    EXPECT_EQ(exitRequests(), 1) << "the server is not asked";
    EXPECT_TRUE(ChannelDataProvider::instance().currentVoiceChannelId().isEmpty());
}

TEST_F(MixerBlocTest, AFailedJoinIsNotEntered)
{
    MixerBloc &mixer = start();
    m_rooms->refuseNextJoin(-100018);
    ASSERT_EQ(test_support::runTask(ChannelDataProvider::instance().joinVoiceChannel(kArea, kVoice)), AreaJoinChannelResult::success);
    ASSERT_TRUE(waitFor([&] { return exitRequests() == 1; }, 10s)) << "the server channel is left";
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_FALSE(mixer.state().voiceEntered);
    EXPECT_TRUE(m_tones.isEmpty());
    EXPECT_TRUE(waitFor([] { return ChannelDataProvider::instance().currentVoiceChannelId().isEmpty(); }));
}

TEST_F(MixerBlocTest, AKickDuringTheEntryEndsItWithoutTheEnterTone)
{
    MixerBloc &mixer = start();
    // The kick comes while the engine waits for the room's signature.
    bool kicked = false;
    QObject::connect(&m_service, &fake_service::FakeService::requestReceived, &m_context, [&](const QString &path) {
        if (path.endsWith(QLatin1String("/trtc/v1/userSign")) && !kicked) {
            kicked = true;
            push(kickedOut(kArea));
        }
    });
    ASSERT_EQ(test_support::runTask(ChannelDataProvider::instance().joinVoiceChannel(kArea, kVoice)), AreaJoinChannelResult::success);
    ASSERT_TRUE(waitFor([&] { return kicked; }));
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }, 10s));
    EXPECT_FALSE(mixer.state().voiceEntered);
    EXPECT_TRUE(m_tones.isEmpty());
    EXPECT_TRUE(ChannelDataProvider::instance().currentVoiceChannelId().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !roomMembers().contains("10001"); }));
}

TEST_F(MixerBlocTest, QuittingTheVoiceAreaLeavesTheChannelOnTheServer)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    m_holder->exitVoice(QStringLiteral("exitArea"));
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered; }));
    EXPECT_TRUE(waitFor([&] { return exitRequests() == 1; }));
    EXPECT_TRUE(waitFor([] { return ChannelDataProvider::instance().currentVoiceChannelId().isEmpty(); }));
    EXPECT_EQ(m_tones.last(), QStringLiteral("exit_voice.wav"));
    m_tones.clear();
    m_holder->exitVoice(QStringLiteral("exitArea"));
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(m_tones.isEmpty()) << "an exit outside a channel does nothing";
    EXPECT_EQ(exitRequests(), 1);
}

// Entering and leaving tell the server the client bot left, whoever's song plays there; its
// refusal is no news for the person joining. The service's toasts are on, as in the client.
TEST_F(MixerBlocTest, JoiningAndLeavingShowNoSongRefusal)
{
    http_api::ApiBase::setHooks({.onApiResponseToast = &ApiService::onApiResponseToast});
    const QString quit = QStringLiteral("/robot/v1/clientMusicRobot/quit");
    MusicRobotDataProvider &music = SessionContext::application().musicRobots();
    // A command of the person's own, refused the same way, shows its toast: once it has come,
    // the earlier quit's answer has been read too. The toasts since the last sentinel.
    const auto sentinel = [&] {
        EXPECT_FALSE(test_support::runTask(music.clientPlay(kArea, kVoice)));
        const QStringList shown = m_toasts;
        m_toasts.clear();
        return shown;
    };
    MixerBloc &mixer = start();
    m_toasts.clear();
    ASSERT_TRUE(joinSettled());
    ASSERT_TRUE(waitFor([&] { return count(quit) == 1; }));
    EXPECT_EQ(sentinel(), QStringList{QStringLiteral("error 没有正在播放的歌曲")});

    m_holder->exitVoice(QStringLiteral("clickMixerCallExitIcon"));
    ASSERT_TRUE(waitFor([&] { return !mixer.state().voiceEntered && count(quit) == 2; }));
    EXPECT_EQ(sentinel(), QStringList{QStringLiteral("error 没有正在播放的歌曲")});
}

TEST_F(MixerBlocTest, OwnLevelsPublishOnlyTheirChangesAndNeverReachTheStore)
{
    // In a channel without an engine room, so only the levels below arrive.
    MixerBloc &mixer = start();
    MixerState inChannel = mixer.state();
    inChannel.voiceEntered = true;
    inChannel.channelId = kVoice;
    inChannel.channelAreaId = kArea;
    mixer.seedForPreview(inChannel);
    const int writes = mixer.recordWrites();
    int states = 0;
    QObject::connect(&mixer, &bloc::BlocBase::stateChanged, &m_context, [&] { ++states; });
    Q_EMIT m_engine->userVoiceVolumeChanged(VoiceVolumeChangedEvent{{{QStringLiteral("10002"), 0.8}}});
    Q_EMIT m_engine->userVoiceVolumeChanged(VoiceVolumeChangedEvent{{{QStringLiteral("10001"), 0.4}}});
    Q_EMIT m_engine->userVoiceVolumeChanged(VoiceVolumeChangedEvent{{{QStringLiteral("10001"), 0.4}}});
    ASSERT_TRUE(waitFor([&] { return mixer.state().realtimeVolume == 0.4; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(mixer.state().personIsTalking());
    EXPECT_EQ(states, 1);
    EXPECT_EQ(mixer.recordWrites(), writes);
}

TEST_F(MixerBlocTest, PushToTalkOpensTheMicrophoneOnlyWhileF2IsDown)
{
    m_service.data()["mixerDocuments"]["10001"] = R"({"isFreeSpeech":false})";
    MixerBloc &mixer = start();
    ASSERT_FALSE(mixer.state().isFreeSpeech);
    ASSERT_TRUE(waitFor([&] { return HotkeyService::instance().isTriggering(); }));
    EXPECT_FALSE(m_engine->hotkeyPressDown.value());
    m_keys.send(press(113));
    ASSERT_TRUE(waitFor([&] { return m_engine->hotkeyPressDown.value(); }));
    m_keys.send(release(113));
    ASSERT_TRUE(waitFor([&] { return !m_engine->hotkeyPressDown.value(); }));

    mixer.add(MixerSpeechModeChanged{true});
    ASSERT_TRUE(waitFor([&] { return mixerUpdates() == 1; }));
    EXPECT_TRUE(m_engine->hotkeyPressDown.value());
    EXPECT_FALSE(HotkeyService::instance().isTriggering()) << "free speech with only a speech key arms nothing";
    m_keys.send(press(113));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(m_engine->hotkeyPressDown.value());
    EXPECT_EQ(m_service.data()["mixerDocuments"]["10001"], json_qt::dump(voiceSettingsRecord(mixer.state())).toStdString());

    // Only the switches are stored on the server, never the levels.
    mixer.add(MixerEchoCancellationLevelChange{50});
    mixer.add(MixerMicrophoneBoostLevelChange{20});
    mixer.add(MixerMicrophoneBoostChange{true});
    ASSERT_TRUE(waitFor([&] { return mixerUpdates() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_EQ(m_engine->agcLevel(), 20);
    EXPECT_TRUE(m_engine->agcEnabled());
    EXPECT_EQ(m_engine->aecLevel(), 50);
    EXPECT_EQ(mixerUpdates(), 2);
}

TEST_F(MixerBlocTest, TheMicrophoneKeyWaitsOutABanWhileTheHeadsetKeyWorks)
{
    MixerBloc &mixer = start();
    ASSERT_TRUE(joinSettled());
    const auto bind = [&](HotkeyRecordingType type, int key) {
        mixer.add(MixerHotkeyCodeStartRecording{type});
        m_keys.replay({press(key), release(key)});
        ASSERT_TRUE(waitFor([&] { return mixer.state().getHotkeyCode(type) == HotkeyKeys{key} && !mixer.isBusy(); }));
    };
    bind(HotkeyRecordingType::microphone, 77);
    bind(HotkeyRecordingType::headset, 72);
    ASSERT_TRUE(HotkeyService::instance().isTriggering());
    push(voiceBan(kArea, QString::number(QDateTime::currentMSecsSinceEpoch() + 3'600'000)));
    ASSERT_TRUE(waitFor([&] { return mixer.isForceMuted(); }));
    m_keys.replay({press(77), release(77), press(72), release(72)});
    // The ban's wait keeps the holder busy: the switches themselves are waited for.
    ASSERT_TRUE(waitFor([&] { return !mixer.state().headsetEnabled && !mixer.state().microphoneEnabled; }));
    m_keys.replay({press(72), release(72), press(77), release(77)});
    ASSERT_TRUE(waitFor([&] { return mixer.state().headsetEnabled; }));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_FALSE(mixer.state().microphoneEnabled) << "the microphone key does nothing under the ban";
}

TEST_F(MixerBlocTest, TheMicrophoneTestReportsItsLevelUntilStopped)
{
    MixerBloc &mixer = start();
    rtc_standin::test_control::clearCallLog(m_sdk);
    mixer.add(StartMicTester{});
    ASSERT_TRUE(waitFor([&] {
        return !rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("startMicDeviceTest")).isEmpty();
    }));
    EXPECT_TRUE(mixer.state().isTesterRecording);
    Q_EMIT m_engine->testerVolumeChanged(0.42);
    ASSERT_TRUE(waitFor([&] { return mixer.state().microphoneTesterVolume == 0.42; }));
    m_holder->stopMicTester();
    ASSERT_TRUE(waitFor([&] {
        return !rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("stopMicDeviceTest")).isEmpty();
    }));
    EXPECT_FALSE(mixer.state().isTesterRecording);
}

TEST_F(MixerBlocTest, InPushToTalkThePeersHearTheMicrophoneOnlyWhileF2IsDown)
{
    m_service.data()["mixerDocuments"]["10001"] = R"({"isFreeSpeech":false})";
    start();
    ASSERT_TRUE(joinSettled());
    const auto level = [&] {
        const Json room = m_rooms->roomState(kVoice);
        for (const Json &member : room["members"]) {
            if (member["userId"] == "10001") {
                return member.value("level", -1);
            }
        }
        return -1;
    };
    const auto captureVolume = [&] {
        const auto calls = rtc_standin::test_control::callsNamed(m_sdk, QStringLiteral("setAudioCaptureVolume"));
        return calls.isEmpty() ? -1 : calls.last().args.value("volume", -1);
    };
    EXPECT_EQ(captureVolume(), 0);
    // The engine starts its local audio before it applies the silence (a few milliseconds of it
    // may reach the room while entering); from then on the room hears nothing.
    EXPECT_TRUE(waitFor([&] { return level() == 0; }));
    m_keys.send(press(113));
    ASSERT_TRUE(waitFor([&] { return captureVolume() > 0; }));
    EXPECT_TRUE(waitFor([&] { return level() > 0; }, 10s)) << "the peers hear the tone";
    m_keys.send(release(113));
    ASSERT_TRUE(waitFor([&] { return captureVolume() == 0; }));
    EXPECT_TRUE(waitFor([&] { return level() == 0; }, 10s));
}

TEST_F(MixerBlocTest, RecordingABindingTakesButtonsKeysAndClicksAsTheyCome)
{
    MixerBloc &mixer = start();
    const auto record = [&](HotkeyRecordingType type, auto &&act) {
        mixer.add(MixerHotkeyCodeStartRecording{type});
        EXPECT_FALSE(m_engine->hotkeyPressDown.value()) << "the microphone is closed while recording";
        act();
        EXPECT_TRUE(waitFor([&] { return mixer.state().hotkeyRecordingType == HotkeyRecordingType::none && !mixer.isBusy(); }));
    };
    record(HotkeyRecordingType::microphone, [&] { m_mice.send(mouse(20)); });
    EXPECT_EQ(mixer.state().microphoneHotkeyCode, HotkeyKeys{-20}) << "the middle button at once";

    record(HotkeyRecordingType::microphone, [&] { m_mice.replay({mouse(10), mouse(11)}); });
    EXPECT_EQ(mixer.state().microphoneHotkeyCode, HotkeyKeys{-20}) << "a left click cancels";

    record(HotkeyRecordingType::headset, [&] { m_keys.replay({press(162), press(160), press(164), press(65)}); });
    EXPECT_EQ(mixer.state().headsetHotkeyCode.size(), 4) << "four keys end the recording";

    record(HotkeyRecordingType::freeSpeech, [&] { m_keys.replay({press(113), release(113)}); });
    EXPECT_EQ(mixer.state().freeSpeechHotkeyCode, HotkeyKeys{113});
    EXPECT_TRUE(mixer.state().speechHotkeyCode.isEmpty()) << "the taken F2 left the speech binding";
    EXPECT_TRUE(HotkeyService::instance().isTriggering());
    EXPECT_TRUE(m_engine->hotkeyPressDown.value());

    const auto stored = HotkeySettingDataProvider::parseDocument(
        QString::fromStdString(m_service.data()["hotkeyDocument"].get<std::string>()));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->value(HotkeyRecordingType::freeSpeech), HotkeyKeys{113});
    EXPECT_EQ(stored->value(HotkeyRecordingType::microphone), HotkeyKeys{-20});

    // The toggles act on their presses.
    m_keys.send(press(113));
    ASSERT_TRUE(waitFor([&] { return !mixer.state().isFreeSpeech; }));
    m_keys.send(release(113));
    m_mice.replay({mouse(20), mouse(21)});
    ASSERT_TRUE(waitFor([&] { return !mixer.state().microphoneEnabled; }));

    mixer.add(MixerHotkeyCodeClear{HotkeyRecordingType::microphone});
    ASSERT_TRUE(waitFor([&] { return !mixer.isBusy(); }));
    EXPECT_TRUE(mixer.state().microphoneHotkeyCode.isEmpty());
}

} // namespace
} // namespace zeph
