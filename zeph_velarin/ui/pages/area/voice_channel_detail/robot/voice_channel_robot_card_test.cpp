#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_card.h"

#include "logic/bloc/area/area_event.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"
#include "ui/pages/area/voice_channel_detail/robot/card_album.h"
#include "ui/pages/area/voice_channel_detail/robot/music_control_button_wrapper.h"
#include "ui/pages/area/voice_channel_detail/robot/robot_card_install.h"
#include "ui/pages/area/voice_channel_detail/robot/voice_channel_music_robot_card_info_bar.h"
#include "ui/pages/area/voice_channel_detail/robot/voice_channel_robot_song_name.h"
#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "ui/pages/mixer/remote_user_volume_bar.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/cache_image.h"
#include "data/data/user_voice_provider.h"
#include "ui/widgets/user/user_widgets_test_support.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace zeph;
using user_widgets_test::FakeImageSource;
using user_widgets_test::FakeUserSource;

constexpr qint64 kNow = 1'800'000'000'000;
const QString kRobot = QStringLiteral("robot-clientMusic");
const QString kAlbum = QStringLiteral("http://service.invalid/__fake/music/album.png");

/// A robot card over a voice detail holder without an engine, whose bot commands are written
/// down, an in-memory user cache (the robot arrives when the test says so) and image cache.
class RobotCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserSource::setCurrent(&m_users);
        ImageSource::setCurrent(&m_images);
        VoiceChannelDetailBloc::Services s;
        s.followEngine = false;
        s.followCards = false;
        s.followHotkeys = false;
        s.musicCommand = [this](bool play, QString, QString) { m_commands << (play ? "play" : "pause"); };
        s.now = [] { return kNow; };
        m_detail = std::make_unique<VoiceChannelDetailBloc>(std::move(s));
        m_window.resize(600, 400);
    }
    void TearDown() override
    {
        qDeleteAll(m_window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
        m_detail->close();
        QCoreApplication::sendPostedEvents();
        m_detail.reset();
        UserSource::setCurrent(nullptr);
        ImageSource::setCurrent(nullptr);
    }

    /// The channel's song in music mode, with the robot among the cards.
    void song(bool playing, const QString &artist = QStringLiteral("测试歌手"), QSet<QString> talking = {})
    {
        VoiceChannelDetailState s = m_detail->state();
        s.channelId = QStringLiteral("v1");
        s.areaId = QStringLiteral("20001");
        VoiceChannelCardItem bot;
        bot.isBot = true;
        bot.botType = RobotType::clientMusic;
        bot.person = kRobot;
        s.personAndLevel = {bot};
        s.musicBotSongName = QStringLiteral("测试歌曲");
        s.musicBotArtist = artist;
        s.musicBotAlbumImage = kAlbum;
        s.musicBotPlayEndTimestamp = kNow + 180'000;
        s.musicIsPlaying = playing;
        s.membersTalk = std::move(talking);
        m_detail->seedForPreview(s);
    }
    void robotKnown() { m_users.put(user_widgets_test::robot(kRobot, RobotType::clientMusic, QStringLiteral("音乐机器人"))); }
    VoiceChannelRobotCard *card()
    {
        RobotCardContext context(m_users, m_images);
        context.detail = m_detail.get();
        context.voices = &UserVoiceProvider::instance();
        auto *made = new VoiceChannelRobotCard(context, {}, &m_window);
        made->setGeometry(10, 10, 278, VoiceChannelRobotCard::kHeight);
        return made;
    }

    timing::ScopedTimeScale m_fast{0.01};
    QWidget m_window;
    FakeUserSource m_users;
    FakeImageSource m_images;
    std::unique_ptr<VoiceChannelDetailBloc> m_detail;
    QStringList m_commands;
};

TEST_F(RobotCardTest, TheCardWaitsForTheRobotUserWhileTheSongLineFollowsTheDetail)
{
    song(true);
    VoiceChannelRobotCard *robot = card();
    EXPECT_EQ(robot->robot().id, kRobot);
    EXPECT_FALSE(robot->showsRobot());
    EXPECT_FALSE(robot->infoBar()->robotRow()->isVisibleTo(robot->infoBar()));
    EXPECT_EQ(robot->infoBar()->songName()->title(), QStringLiteral("测试歌曲 - 测试歌手"));
    EXPECT_EQ(robot->album()->source(), kAlbum);
    ASSERT_FALSE(m_images.pending.isEmpty()); // the album is asked for before the robot is known
    EXPECT_EQ(m_images.pending.first().type, ImageCacheType::areaBanner());

    robotKnown();
    EXPECT_TRUE(robot->showsRobot());
    EXPECT_TRUE(robot->infoBar()->robotRow()->isVisibleTo(robot->infoBar()));
    EXPECT_EQ(robot->infoBar()->name()->props().text, QStringLiteral("音乐机器人"));
}

TEST_F(RobotCardTest, TheTitleIsTheSongAloneWithoutAnArtist)
{
    struct Case {
        QString song;
        QString artist;
        QString title;
    };
    for (const Case &c : {Case{"测试歌曲", "测试歌手", "测试歌曲 - 测试歌手"}, Case{"测试歌曲", "", "测试歌曲"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(VoiceChannelRobotSongName::titleOf(c.song, c.artist), c.title);
    }
    song(true, QString());
    VoiceChannelRobotSongName line(m_detail.get());
    EXPECT_EQ(line.title(), QStringLiteral("测试歌曲"));
    song(true, QStringLiteral("歌手二"));
    EXPECT_EQ(line.title(), QStringLiteral("测试歌曲 - 歌手二"));
}

TEST_F(RobotCardTest, PlayPauseAsksForTheOtherStateAndChangesOnlyWithTheDetail)
{
    struct Case {
        bool playing;
        QString tooltip;
        const char *command;
    };
    for (const Case &c : {Case{true, MusicControlButtonWrapper::kPauseTooltip, "pause"},
                          Case{false, MusicControlButtonWrapper::kPlayTooltip, "play"}}) {
        SCOPED_TRACE(c.command);
        song(c.playing);
        MusicControlButtonWrapper control(m_detail.get());
        EXPECT_EQ(control.button()->props().tooltip, c.tooltip);
        EXPECT_EQ(control.paused(), !c.playing);
        m_commands.clear();
        control.tap();
        ASSERT_TRUE(test_support::waitFor([this] { return !m_commands.isEmpty(); }));
        EXPECT_EQ(m_commands, QStringList{c.command});
        EXPECT_EQ(control.button()->props().tooltip, c.tooltip); // until the detail reports it
        song(!c.playing);
        EXPECT_EQ(control.paused(), c.playing);
        ASSERT_TRUE(test_support::waitFor([this] { return !m_detail->isBusy(); }));
        test_support::processEventsFor(std::chrono::milliseconds(20)); // past the shortened command throttle
    }
}

TEST_F(RobotCardTest, TheRingLightsWhileTheRobotIsHeardAndStopsWhenPaused)
{
    robotKnown();
    song(true, QStringLiteral("测试歌手"), {kRobot});
    VoiceChannelRobotCard *robot = card();
    m_window.show(); // a hidden card's size reaches the ring when it shows
    EXPECT_TRUE(robot->ring()->isTalking());
    EXPECT_EQ(robot->ring()->geometry(), robot->rect());
    song(false); // paused: the robot's audio stops, so its level drops out of the report
    EXPECT_FALSE(robot->ring()->isTalking());
    EXPECT_EQ(robot->infoBar()->control()->button()->props().tooltip, MusicControlButtonWrapper::kPlayTooltip);
}

TEST_F(RobotCardTest, TheMenuIsForTheFollowedChannelWithPlayPauseAndTheRobotsVolume)
{
    song(true);
    QWidget host;
    QStringList sent;
    MusicRobotMenu menu(&host, m_detail.get(), MusicRobotVolume{nullptr, [&sent](const AreaUserVolumeChange &change) {
                                                                   sent << change.uid;
                                                               }});
    struct Case {
        const char *name;
        QString channel;
        size_t entries;
    };
    const Case cases[] = {
        {"the card (no channel)", {}, 3},
        {"the row of the channel the user is in", QStringLiteral("v1"), 3},
        {"the row of another channel", QStringLiteral("v2"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto entries = menu.entries(c.channel, kRobot);
        ASSERT_EQ(entries.size(), c.entries);
        if (c.entries == 0) {
            continue;
        }
        EXPECT_EQ(entries.front().height, 38);
        EXPECT_EQ(entries.back().name, QStringLiteral("用户音量"));
        EXPECT_EQ(entries.back().height, 84);
        std::unique_ptr<QWidget> row(entries.back().content(nullptr));
        EXPECT_NE(qobject_cast<RemoteUserVolumeBar *>(row.get()), nullptr);
    }

    // The entry reads the song's state when chosen, not when the menu opened.
    const auto entries = menu.entries({}, kRobot);
    song(false);
    m_commands.clear();
    entries.front().onTap();
    ASSERT_TRUE(test_support::waitFor([this] { return !m_commands.isEmpty(); }));
    EXPECT_EQ(m_commands, QStringList{"play"});
}

TEST_F(RobotCardTest, ARightClickOnTheShownCardOpensItsMenu)
{
    song(true);
    VoiceChannelRobotCard *robot = card();
    m_window.show();
    const QPoint inside(40, 40);
    QContextMenuEvent early(QContextMenuEvent::Mouse, inside, robot->mapToGlobal(inside));
    QCoreApplication::sendEvent(robot, &early);
    EXPECT_FALSE(robot->menu()->menu()->isOpen()); // nothing to click before the robot is known

    robotKnown();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, robot->mapToGlobal(inside));
    QCoreApplication::sendEvent(robot, &click);
    EXPECT_TRUE(robot->menu()->menu()->isOpen());
}

TEST_F(RobotCardTest, TheInstalledSlotBuildsTheCardOfTheDetailsRobot)
{
    VoiceDetailSlots places;
    installRobotCard(places, m_users, m_images);
    ASSERT_TRUE(places.robotCard);
    song(true);
    std::unique_ptr<QWidget> built(places.robotCard(nullptr, m_detail.get(), nullptr));
    auto *robot = qobject_cast<VoiceChannelRobotCard *>(built.get());
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->robot().id, kRobot);

    // The robot leaves the cards: the card follows and shows nothing.
    VoiceChannelDetailState s = m_detail->state();
    s.personAndLevel.clear();
    m_detail->seedForPreview(s);
    EXPECT_TRUE(robot->robot().id.isEmpty());
    EXPECT_FALSE(robot->showsRobot());
}

} // namespace
