#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

#include "data/data/user_data_provider.h"
#include "data/models/user.h"
#include "data/sdk/rtc/agora.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "logic/hotkey/hotkey_service.h"
#include "support/async_test.h"
#include "env_service/env_table.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using json_qt::Json;
using zeph::CardInteractionSticker;
using zeph::ShowCardInteractionSticker;
using zeph::VoiceChannelCardItem;
using zeph::VoiceChannelDetailBloc;
using zeph::VoiceChannelDetailState;

VoiceChannelCardItem card(const QString &uid, bool bot = false)
{
    VoiceChannelCardItem item;
    item.person = uid;
    item.isBot = bot;
    return item;
}

/// A holder over in-memory services that record what they were asked.
class VoiceDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 9; ++i) {
            m_catalogue.append(CardInteractionSticker{QString::number(i), {}, {}, {}, {}, 2500, {}});
        }
        VoiceChannelDetailBloc::Services s;
        // The stand-by engine does nothing by itself: tests raise its membership reports.
        s.engine = &zeph::Agora::instance();
        s.followCards = false;
        s.fetchMusicRobot = [this]() -> QCoro::Task<QString> { co_return QString(m_robotUid); };
        s.setMusicRobot = [this](QString uid) { m_room << "robot:" + uid; };
        s.personEnterTone = [this] { m_room << "enterTone"; };
        s.personExitTone = [this] { m_room << "exitTone"; };
        s.stickerCatalogue = [this]() -> QCoro::Task<QList<CardInteractionSticker>> { co_return QList<CardInteractionSticker>(m_catalogue); };
        s.histories = [this](QString, QStringList) -> QCoro::Task<QList<zeph::PersonAndInteractionSticker>> {
            co_return QList<zeph::PersonAndInteractionSticker>(m_history);
        };
        s.addHistory = [this](const QString &uid, const QStringList &ids) {
            m_history.append({uid, ids});
            return m_history;
        };
        s.switchVoiceChannel = [this](QString channel, QString, QString) -> QCoro::Task<> {
            m_log << "switch:" + channel;
            co_return;
        };
        s.upTeamUpSecond = []() -> QCoro::Task<> { co_return; };
        s.durations = [this](QStringList uids) -> QCoro::Task<QList<std::chrono::seconds>> {
            m_log << "durations:" + uids.join(',');
            // A member joins while the times are being fetched.
            if (m_joinDuringDurations) {
                VoiceChannelDetailState joined = m_bloc->state();
                joined.personAndLevel.prepend(card(QStringLiteral("late")));
                m_bloc->seedForPreview(joined);
            }
            co_return QList<std::chrono::seconds>(m_durations);
        };
        s.refreshCards = [this](const QString &, const QString &channel) { m_log << "refresh:" + channel; };
        s.robotPlaying = [](QString, QString) -> QCoro::Task<std::optional<zeph::VoiceChannelDetailMusicChanged>> {
            co_return std::nullopt;
        };
        s.botWorking = [this] { return m_botWorking; };
        s.createMusic = [this](QString op, QString, QString, QString) { m_log << "create:" + op; };
        s.pauseMusic = [this] { m_log << "pause"; };
        s.playMusic = [this] { m_log << "play"; };
        s.closeMusicBot = [this] { m_log << "closeBot"; };
        s.clientQuit = [this](QString area, QString channel) { m_log << "quit:" + area + "/" + channel; };
        s.musicCommand = [this](bool play, QString, QString) { m_log << (play ? "cmd:play" : "cmd:pause"); };
        s.readNoMorePrompt = [this] { return m_stored; };
        s.writeNoMorePrompt = [this](const Json &doc) { m_stored = doc; };
        s.myUid = [] { return QStringLiteral("10001"); };
        s.now = [this] { return m_nowMs; };
        s.engineUsers = [this] { return m_engineUsers; };
        s.reportDifferentUsers = [this](const Json &report) { m_reports.append(report); };
        m_bloc = std::make_unique<VoiceChannelDetailBloc>(std::move(s));
        QObject::connect(m_bloc.get(), &bloc::BlocBase::stateChanged, [this] { ++m_publishes; });
    }

    const VoiceChannelDetailState &state() const { return m_bloc->state(); }
    [[nodiscard]] bool settle() const
    {
        return test_support::waitFor([this] { return !m_bloc->isBusy(); });
    }
    void add(zeph::VoiceChannelDetailEvent event)
    {
        m_bloc->add(std::move(event));
        ASSERT_TRUE(settle());
    }
    void enter(const QString &channel = QStringLiteral("c1"))
    {
        add(zeph::VoiceChannelDetailSwitchChannelId{channel, QStringLiteral("a1")});
        ASSERT_EQ(state().channelId, channel);
    }
    void flying(const QString &uid, int count)
    {
        VoiceChannelDetailState s = state();
        for (int i = 0; i < count; ++i) {
            s.uidAndCardInteractionSticker[uid].append(ShowCardInteractionSticker{0.5, 0.5, m_catalogue.at(0), "x", uid, 2500});
        }
        m_bloc->seedForPreview(s);
    }

    QList<CardInteractionSticker> m_catalogue;
    QList<zeph::PersonAndInteractionSticker> m_history;
    QList<std::chrono::seconds> m_durations;
    bool m_joinDuringDurations = false;
    bool m_botWorking = false;
    std::optional<Json> m_stored;
    qint64 m_nowMs = 1'000'000'000'000;
    QStringList m_log;
    QStringList m_room; ///< tones and the robot given to the engine
    QString m_robotUid = QStringLiteral("robot-1");
    int m_publishes = 0;
    QSet<QString> m_engineUsers;
    QList<Json> m_reports;
    std::unique_ptr<VoiceChannelDetailBloc> m_bloc;
};

TEST_F(VoiceDetailTest, VolumeReportsLightOnlyMembersAboveTheThreshold)
{
    enter();
    struct Case {
        const char *name;
        QHash<QString, double> levels;
        QSet<QString> before;
        QSet<QString> talking;
        bool publishes;
    };
    const Case cases[] = {
        {"above", {{"a", 0.5}, {"b", 0.0}}, {}, {"a"}, true},
        {"equal to the threshold is silence", {{"a", 0.01}}, {"a"}, {}, true},
        {"missing from the report stops talking", {{"b", 0.3}}, {"a", "b"}, {"b"}, true},
        {"empty report, nobody talking", {}, {}, {}, false},
        {"empty report empties the set", {}, {"a"}, {}, true},
        {"same set publishes nothing", {{"a", 0.9}}, {"a"}, {"a"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VoiceChannelDetailState seeded = state();
        seeded.membersTalk = c.before;
        m_bloc->seedForPreview(seeded);
        const int before = m_publishes;
        add(zeph::VoiceChannelDetailUserVoiceVolumeChanged{c.levels});
        EXPECT_EQ(state().membersTalk, c.talking);
        EXPECT_EQ(m_publishes > before, c.publishes);
    }
    // Another channel's view never shows our members talking.
    add(zeph::VoiceChannelDetailUserVoiceVolumeChanged{{{"a", 0.5}}});
    EXPECT_TRUE(state().isTalk("a", "c1"));
    EXPECT_FALSE(state().isTalk("a", "c2"));
    EXPECT_FALSE(state().isTalk("a", ""));
}

TEST_F(VoiceDetailTest, PeerMuteReportsAddAndRemoveTheMember)
{
    enter();
    add(zeph::MutedStateChangedVoiceChannelDetailEvent{{{"userId", "b"}, {"muted", 1}}});
    EXPECT_TRUE(state().isMuted("b", "c1"));
    add(zeph::MutedStateChangedVoiceChannelDetailEvent{{{"userId", "b"}, {"muted", "x"}}});
    EXPECT_FALSE(state().isMuted("b", "c1"));
    add(zeph::MutedStateChangedVoiceChannelDetailEvent{{{"muted", 1}}});
    EXPECT_TRUE(state().membersMuted.isEmpty());
}

TEST_F(VoiceDetailTest, StickersFlyAtMostFivePerCardAndSkipUnknownIds)
{
    enter();
    add(zeph::VoiceChannelDetailSwitchToggle{true});
    flying("b", 4);
    const int played = state().playedVideo;
    add(zeph::VoiceChannelDetailReceiveInteractionSticker{"b", {"2", "3"}, "a"});
    EXPECT_EQ(state().uidAndCardInteractionSticker.value("b").size(), 5);
    EXPECT_EQ(state().uidAndCardInteractionSticker.value("b").first().sticker.id, QStringLiteral("2"));
    EXPECT_EQ(state().playedVideo, played + 1);
    EXPECT_EQ(state().getIds("b"), (QStringList{"2", "3"}));

    add(zeph::VoiceChannelDetailReceiveInteractionSticker{"c", {"nope", "4"}, "a"});
    ASSERT_EQ(state().uidAndCardInteractionSticker.value("c").size(), 1);
    const ShowCardInteractionSticker s = state().uidAndCardInteractionSticker.value("c").first();
    EXPECT_EQ(s.sticker.id, QStringLiteral("4"));
    EXPECT_EQ(s.sender, QStringLiteral("a"));
    EXPECT_GE(s.x, 0.0);
    EXPECT_LT(s.x, 1.0);
    EXPECT_GE(s.y, 0.0);
    EXPECT_LT(s.y, 1.0);
}

TEST_F(VoiceDetailTest, WhileTheViewIsHiddenStickersOnlyReachTheHistory)
{
    enter();
    add(zeph::VoiceChannelDetailSwitchToggle{true});
    flying("b", 2);
    add(zeph::VoiceChannelDetailSwitchToggle{false});
    EXPECT_TRUE(state().uidAndCardInteractionSticker.isEmpty());
    add(zeph::VoiceChannelDetailReceiveInteractionSticker{"b", {"1"}, "a"});
    EXPECT_EQ(state().getIds("b"), QStringList{"1"});
    EXPECT_TRUE(state().uidAndCardInteractionSticker.isEmpty());
    EXPECT_EQ(state().playedVideo, 0);
}

TEST_F(VoiceDetailTest, AStickerOf2500MsIsDroppedOnTheThirdTick)
{
    enter();
    add(zeph::VoiceChannelDetailSwitchToggle{true});
    add(zeph::VoiceChannelDetailReceiveInteractionSticker{"b", {"1"}, "a"});
    const int expected[] = {1, 1, 0};
    for (int left : expected) {
        add(zeph::VoiceChannelDetailUpdateUidAndCardInteractionSticker{});
        EXPECT_EQ(state().uidAndCardInteractionSticker.value("b").size(), left);
    }
    EXPECT_TRUE(state().uidAndCardInteractionSticker.contains("b")); // the uid keeps its empty list
    EXPECT_TRUE(m_bloc->stickerTickActive());
}

TEST_F(VoiceDetailTest, SwitchingChannelsStartsOverButKeepsTheCardsUntilTheNewList)
{
    enter(QStringLiteral("A"));
    add(zeph::VoiceChannelDetailSwitchToggle{true});
    add(zeph::VoiceChannelDetailCloseOrOpenPrompt{true});
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("b")}, {}});
    add(zeph::VoiceChannelDetailUserVoiceVolumeChanged{{{"b", 0.5}}});
    add(zeph::MutedStateChangedVoiceChannelDetailEvent{{{"userId", "b"}, {"muted", 1}}});
    add(zeph::VoiceChannelDetailReceiveInteractionSticker{"b", {"1"}, "a"});
    add(zeph::VoiceChannelDetailMusicChanged{true, false, true, false, "s", "x", "", m_nowMs + 60'000, {}, {}, {}});
    ASSERT_TRUE(m_bloc->pauseTimerActive());
    ASSERT_TRUE(m_bloc->songEndTimerActive());

    enter(QStringLiteral("B"));
    EXPECT_TRUE(state().membersTalk.isEmpty());
    EXPECT_TRUE(state().membersMuted.isEmpty());
    EXPECT_TRUE(state().uidAndCardInteractionSticker.isEmpty());
    EXPECT_TRUE(state().musicBotSongName.isEmpty());
    EXPECT_EQ(state().personAndLevel.size(), 2);
    EXPECT_TRUE(state().enablePlayedVideo);
    EXPECT_TRUE(state().showToggleButtonPrompt);
    // A's song timers never close the bot for B.
    EXPECT_FALSE(m_bloc->pauseTimerActive());
    EXPECT_FALSE(m_bloc->songEndTimerActive());
    EXPECT_TRUE(m_log.contains("refresh:B"));

    add(zeph::VoiceChannelDetailChangeNoMorePrompt{true});
    enter(QString());
    EXPECT_TRUE(state().channelId.isEmpty());
    EXPECT_TRUE(state().personAndLevel.isEmpty());
    EXPECT_FALSE(state().enablePlayedVideo);
    EXPECT_TRUE(state().showToggleButtonPrompt);
    EXPECT_TRUE(state().noMorePrompt);
    EXPECT_EQ(state().interactionStickerList.size(), 9);
    EXPECT_FALSE(m_bloc->stickerTickActive());
}

TEST_F(VoiceDetailTest, AMemberChangeKeepsOnlyTheFlyingStickersOfCardsStillThere)
{
    enter();
    add(zeph::VoiceChannelDetailSwitchToggle{true});
    flying("b", 1);
    flying("c", 1);
    // A join and a leave in one update.
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("c"), card("d")}, {}});
    EXPECT_FALSE(state().uidAndCardInteractionSticker.contains("b"));
    EXPECT_TRUE(state().uidAndCardInteractionSticker.contains("c"));
    EXPECT_EQ(state().users(), (QSet<QString>{"10001", "c", "d"}));
}

TEST_F(VoiceDetailTest, TeamUpTimesFollowTheUidsAskedForNotTheirPositions)
{
    enter();
    add(zeph::VoiceChannelDetailMemberChange{{card("b"), card("c"), card("d")}, {}});
    m_durations = {10s, 20s}; // shorter than asked: d gets zero
    m_joinDuringDurations = true;
    timing::ScopedTimeScale fast(0.001);
    add(zeph::VoiceChannelDetailUpdateDuration{});
    QHash<QString, qint64> times;
    for (const VoiceChannelCardItem &item : state().personAndLevel) {
        times.insert(item.person, item.secondsDuration.count());
    }
    EXPECT_EQ(times, (QHash<QString, qint64>{{"late", 0}, {"b", 10}, {"c", 20}, {"d", 0}}));
}

TEST_F(VoiceDetailTest, SongEventsDriveTheLocalBotAndItsTimers)
{
    enter();
    struct Case {
        const char *name;
        zeph::VoiceChannelDetailMusicChanged event;
        bool botWorking;
        QStringList log;
    };
    const Case cases[] = {
        {"created by me", {true, true, false, false, "s", "x", "", 0, "7", "t", "10001"}, true, {"create:10001"}},
        {"created by another while my bot works", {true, true, false, false, "s", "x", "", 0, "7", "t", "b"}, true, {"closeBot"}},
        {"created by another, my bot idle", {true, true, false, false, "s", "x", "", 0, "7", "t", "b"}, false, {"create:b"}},
        {"paused", {false, false, true, false, "s", "x", "", 0, {}, {}, {}}, false, {"pause"}},
        {"resumed", {true, false, false, true, "s", "x", "", 0, {}, {}, {}}, false, {"play"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        m_botWorking = c.botWorking;
        add(c.event);
        EXPECT_EQ(m_log, c.log);
        EXPECT_EQ(state().musicIsPlaying, c.event.isPlaying);
    }
    // An end time already passed (or none, for a non-number) updates the song but leaves the timer.
    EXPECT_FALSE(m_bloc->songEndTimerActive());
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, false, "later", "y", "img", m_nowMs + 10'500, {}, {}, {}});
    ASSERT_TRUE(m_bloc->songEndTimerActive());
    EXPECT_EQ(m_bloc->songEndTimerInterval(), timing::scaled(310s));
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, false, "past", "z", "", m_nowMs - 1, {}, {}, {}});
    EXPECT_EQ(state().musicBotSongName, QStringLiteral("past"));
    EXPECT_EQ(m_bloc->songEndTimerInterval(), timing::scaled(310s));
}

TEST_F(VoiceDetailTest, APushedSongWhoseEndIsNoNumberStartsNoTimer)
{
    enter();
    struct Case {
        const char *status;
        const char *end;
        bool created, paused, resumed, playing;
        bool timer;
    };
    const Case cases[] = {
        {"CHANNEL_SONG_CREATE", "abc", true, false, false, true, false},
        {"CHANNEL_SONG_PAUSE", "", false, true, false, false, false},
        {"CHANNEL_SONG_PLAY", "1000000060000", false, false, true, true, true},
        {"SOMETHING_ELSE", "12x", false, false, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        zeph::StAreaChannelSongStateChanged song;
        song.area = "a1";
        song.channel = "c1";
        song.songName = "测试歌曲";
        song.songStatus = c.status;
        song.songEndTime = c.end;
        const zeph::VoiceChannelDetailMusicChanged event = VoiceChannelDetailBloc::musicChangedOf(song);
        EXPECT_EQ(event.isCreated, c.created);
        EXPECT_EQ(event.isPaused, c.paused);
        EXPECT_EQ(event.isResume, c.resumed);
        EXPECT_EQ(event.isPlaying, c.playing);
        add(zeph::VoiceChannelDetailSwitchChannelId{"c1", "a1"}); // a clean channel: no timer left over
        add(event);
        EXPECT_EQ(m_bloc->songEndTimerActive(), c.timer);
        EXPECT_EQ(state().musicBotSongName, QStringLiteral("测试歌曲"));
    }
}

TEST_F(VoiceDetailTest, APauseLeftAloneClosesTheBotAndAResumeKeepsIt)
{
    timing::ScopedTimeScale fast(0.0005); // 300 s become 150 ms
    enter();
    add(zeph::VoiceChannelDetailMusicChanged{false, false, true, false, "s", "x", "", 0, {}, {}, {}});
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, true, "s", "x", "", 0, {}, {}, {}});
    EXPECT_FALSE(m_bloc->pauseTimerActive());
    EXPECT_FALSE(m_log.contains("closeBot"));

    add(zeph::VoiceChannelDetailMusicChanged{false, false, true, false, "s", "x", "", 0, {}, {}, {}});
    ASSERT_TRUE(test_support::waitFor([this] { return m_log.contains("quit:a1/c1"); }));
    EXPECT_TRUE(m_log.contains("closeBot"));
    EXPECT_FALSE(m_bloc->pauseTimerActive());
}

TEST_F(VoiceDetailTest, BotCommandsAreThrottledAndNeedASongStillRunning)
{
    enter();
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, false, "s", "x", "", m_nowMs + 60'000, {}, {}, {}});
    m_log.clear();
    m_bloc->add(zeph::VoiceChannelDetailMusicBotCommand{false});
    m_bloc->add(zeph::VoiceChannelDetailMusicBotCommand{true});
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_log, QStringList{"cmd:pause"});

}

TEST_F(VoiceDetailTest, ABotCommandAfterTheSongsEndSendsNothing)
{
    enter();
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, false, "s", "x", "", m_nowMs - 1, {}, {}, {}});
    m_log.clear();
    add(zeph::VoiceChannelDetailMusicBotCommand{true});
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(VoiceDetailTest, TheStoredHintFlagReadsFalseUnlessItIsABool)
{
    struct Case {
        const char *name;
        std::optional<Json> stored;
        bool expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"not an object", Json::array({true}), false},
        {"not a bool", Json{{"noMorePrompt", "true"}}, false},
        {"true", Json{{"noMorePrompt", true}}, true},
        {"false", Json{{"noMorePrompt", false}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_stored = c.stored;
        add(zeph::VoiceChannelDetailInitNoMorePrompt{});
        EXPECT_EQ(state().noMorePrompt, c.expected);
    }
    add(zeph::VoiceChannelDetailChangeNoMorePrompt{true});
    EXPECT_EQ(m_stored, (Json{{"noMorePrompt", true}}));
    EXPECT_TRUE(state().noMorePrompt);
}

TEST_F(VoiceDetailTest, InitLoadsTheCatalogueAndPageSwitchesCount)
{
    add(zeph::VoiceChannelDetailInit{});
    EXPECT_EQ(state().interactionStickerList.size(), 9);
    enter();
    VoiceChannelDetailState seeded = state();
    VoiceChannelCardItem sharer = card("b");
    sharer.isScreenShared = true;
    seeded.personAndLevel = {card("a"), sharer};
    m_bloc->seedForPreview(seeded);
    add(zeph::VoiceChannelDetailScreenSharePageGo{false, "b"});
    EXPECT_FALSE(state().isVoiceDetailPage);
    EXPECT_EQ(state().isVoiceDetailJumpOperationTimes, 1);
    ASSERT_TRUE(state().currentWatchingScreenShareItem().has_value());
    EXPECT_EQ(state().currentWatchingScreenShareItem()->person, QStringLiteral("b"));
    EXPECT_EQ(state().screenShareItemList().size(), 1);
    m_bloc->close();
    EXPECT_FALSE(m_bloc->stickerTickActive());
}

TEST_F(VoiceDetailTest, ALastingDifferenceFromTheEnginesRoomIsReportedOncePerVisit)
{
    timing::ScopedTimeScale fast(0.002); // 5 s and 1 s become 10 ms and 2 ms
    EXPECT_FALSE(VoiceChannelDetailBloc::isDifferentTrtcAndChannelUsers({"10001", "b"}, {"b"}, "10001"));
    EXPECT_FALSE(VoiceChannelDetailBloc::isDifferentTrtcAndChannelUsers({"b"}, {"10001", "b"}, "10001"));
    EXPECT_TRUE(VoiceChannelDetailBloc::isDifferentTrtcAndChannelUsers({"b", "c"}, {"b"}, "10001"));

    enter();
    m_engineUsers = {"b"};
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("b")}, {}});
    EXPECT_TRUE(m_bloc->differentUsersCheckActive());
    ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc->differentUsersCheckActive(); }));
    EXPECT_TRUE(m_reports.isEmpty()); // the same people, me left out of both

    m_engineUsers = {"b", "ghost"};
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("b"), card("c")}, {}});
    ASSERT_TRUE(test_support::waitFor([&] { return !m_reports.isEmpty(); }));
    EXPECT_EQ(m_reports.first(), (Json{{"voiceChannelDetail", QStringList{"b", "c"}}, {"trtc", QStringList{"b", "ghost"}}}));

    // One report per visit: later changes in the same channel check no more.
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("d")}, {}});
    EXPECT_FALSE(m_bloc->differentUsersCheckActive());

    // Off with the switch.
    env_service::EnvMap switches;
    switches.set("ZEPH_DEV_DISABLE_UPLOAD_DIFFERENT_USERS", "true");
    env_service::EnvTable::instance().resetForTest(switches, "/nonexistent/wendro");
    env_service::EnvTable::instance().ensureSync();
    enter(QStringLiteral("c3"));
    add(zeph::VoiceChannelDetailMemberChange{{card("10001"), card("f")}, {}});
    EXPECT_FALSE(m_bloc->differentUsersCheckActive());
    env_service::EnvTable::instance().resetForTest();
}

} // namespace

namespace {

TEST_F(VoiceDetailTest, OthersJoiningAfterTheFirstSecondOrLeavingGetTheirTones)
{
    enter();
    zeph::Agora &engine = zeph::Agora::instance();
    struct Case {
        const char *name;
        QString uid;
        bool robot;
        bool join;
        qint64 afterSwitchMs;
        QStringList tones;
    };
    const Case cases[] = {
        {"already in the room", "10002", false, true, 500, {}},
        {"joins 2 s later", "10003", false, true, 2000, {"enterTone"}},
        {"leaves", "10003", false, false, 2000, {"exitTone"}},
        {"me joining", "10001", false, true, 2000, {}},
        {"the music robot joining", "robot-1", true, true, 2000, {}},
        {"the music robot leaving", "robot-1", true, false, 2000, {}},
    };
    const qint64 switchedAt = m_nowMs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_room.clear();
        m_nowMs = switchedAt + c.afterSwitchMs;
        if (c.join) {
            engine.addUser(c.uid, c.robot);
        } else {
            engine.removeUser(c.uid, c.robot);
        }
        EXPECT_EQ(m_room, c.tones);
    }
    engine.clearUsers();
}

TEST_F(VoiceDetailTest, TonesAndTheHotkeyStopWithTheChannel)
{
    enter();
    add(zeph::VoiceChannelDetailSwitchChannelId{});
    m_nowMs += 5000;
    m_room.clear();
    m_log.clear();
    zeph::Agora::instance().addUser(QStringLiteral("10003"), false);
    Q_EMIT zeph::HotkeyService::instance().hotkeyTriggerStream({zeph::HotkeyRecordingType::musicBot, true});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_room.isEmpty());
    EXPECT_TRUE(m_log.isEmpty());
    zeph::Agora::instance().clearUsers();
}

TEST_F(VoiceDetailTest, TheMusicBotHotkeyTogglesTheSongOnItsPressOnly)
{
    enter();
    add(zeph::VoiceChannelDetailMusicChanged{true, false, false, false, "s", "x", "", m_nowMs + 60'000, {}, {}, {}});
    m_log.clear();
    using zeph::HotkeyRecordingType;
    using zeph::HotkeyTriggerEvent;
    zeph::HotkeyService &hotkeys = zeph::HotkeyService::instance();
    // A release, another hotkey, then the press: only the press of the bot's hotkey commands.
    Q_EMIT hotkeys.hotkeyTriggerStream(HotkeyTriggerEvent{HotkeyRecordingType::musicBot, false});
    Q_EMIT hotkeys.hotkeyTriggerStream(HotkeyTriggerEvent{HotkeyRecordingType::speech, true});
    Q_EMIT hotkeys.hotkeyTriggerStream(HotkeyTriggerEvent{HotkeyRecordingType::musicBot, true});
    Q_EMIT hotkeys.hotkeyTriggerStream(HotkeyTriggerEvent{HotkeyRecordingType::musicBot, true}); // within 500 ms
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_log, QStringList{"cmd:pause"});
}

TEST_F(VoiceDetailTest, EachChannelTellsTheEngineWhichMemberIsTheMusicRobot)
{
    enter();
    ASSERT_TRUE(test_support::waitFor([this] { return !m_room.isEmpty(); }));
    EXPECT_EQ(m_room, QStringList{"robot:robot-1"});

    m_room.clear();
    m_robotUid.clear(); // the lookup failed
    enter(QStringLiteral("c2"));
    ASSERT_TRUE(settle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_room.isEmpty());
}

TEST(VoiceDetailRobotStream, ClientMusicRobotsAnnouncedOnTheUserStreamReachTheEngineWhileAChannelIsFollowed)
{
    zeph::UserDataProvider &users = zeph::UserDataProvider::instance();
    users.resetForTest();
    QStringList robots;
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    s.followHotkeys = false;
    s.users = &users;
    s.fetchMusicRobot = []() -> QCoro::Task<QString> { co_return QString(); };
    s.setMusicRobot = [&robots](QString uid) { robots << uid; };
    s.switchVoiceChannel = [](QString, QString, QString) -> QCoro::Task<> { co_return; };
    s.stickerCatalogue = []() -> QCoro::Task<QList<CardInteractionSticker>> { co_return QList<CardInteractionSticker>{}; };
    s.refreshCards = [](const QString &, const QString &) {};
    s.robotPlaying = [](QString, QString) -> QCoro::Task<std::optional<zeph::VoiceChannelDetailMusicChanged>> {
        co_return std::nullopt;
    };
    VoiceChannelDetailBloc detail(std::move(s));
    const auto announce = [&users](const QString &uid, zeph::RobotType type) {
        auto robot = std::make_shared<zeph::RobotUser>();
        robot->uid = uid;
        robot->botType = type;
        users.putUser(robot);
        test_support::processEventsFor(std::chrono::milliseconds(10)); // the stream delivers a step later
    };
    detail.add(zeph::VoiceChannelDetailSwitchChannelId{QStringLiteral("c1"), QStringLiteral("a1")});
    ASSERT_TRUE(test_support::waitFor([&] { return detail.state().channelId == QStringLiteral("c1"); }));
    announce(QStringLiteral("robot-9"), zeph::RobotType::clientMusic);
    announce(QStringLiteral("chat-1"), zeph::RobotType::chat);
    EXPECT_EQ(robots, QStringList{"robot-9"});

    detail.add(zeph::VoiceChannelDetailSwitchChannelId{});
    ASSERT_TRUE(test_support::waitFor([&] { return detail.state().channelId.isEmpty() && !detail.isBusy(); }));
    announce(QStringLiteral("robot-10"), zeph::RobotType::clientMusic);
    EXPECT_EQ(robots, QStringList{"robot-9"});
    detail.close();
    users.resetForTest();
}

} // namespace
