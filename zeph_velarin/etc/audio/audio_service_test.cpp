#include "etc/audio/audio_service.h"

#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace zeph;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

struct Played {
    AudioPlayerFactory::Kind kind;
    QUrl source;
    double volume;
};

/// Players that write down what they are asked to play and play until the test ends them.
class ScriptedPlayers final : public AudioPlayerFactory {
public:
    class Player final : public AudioPlayer {
    public:
        Player(ScriptedPlayers &owner, Kind kind) : m_owner(owner), m_kind(kind) { ++m_owner.alive; }
        ~Player() override { --m_owner.alive; m_owner.players.removeAll(this); }
        void play(const QUrl &source, double volume) override
        {
            m_source = source;
            m_playing = true;
            m_owner.played.append({m_kind, source, volume});
        }
        [[nodiscard]] bool isPlaying() const override { return m_playing; }
        [[nodiscard]] QUrl source() const override { return m_source; }
        void setOnEnded(std::function<void()> onEnded) override { m_onEnded = std::move(onEnded); }
        void end()
        {
            m_playing = false;
            if (m_onEnded) {
                m_onEnded();
            }
        }

    private:
        ScriptedPlayers &m_owner;
        Kind m_kind;
        QUrl m_source;
        bool m_playing = false;
        std::function<void()> m_onEnded;
    };

    std::unique_ptr<AudioPlayer> create(Kind kind) override
    {
        auto player = std::make_unique<Player>(*this, kind);
        players.append(player.get());
        return player;
    }

    QList<Played> played;
    QList<Player *> players;
    int alive = 0;
};

class AudioServiceTest : public ::testing::Test {
protected:
    timing::ScopedTimeScale scale{0.02};
    ScriptedPlayers *players = new ScriptedPlayers;
    qint64 now = 1'000'000;
    AudioService audio{std::unique_ptr<AudioPlayerFactory>(players), [this] { return now; }};
};

TEST_F(AudioServiceTest, EachVoiceToneHasItsChimeOnTheOneTonePlayer)
{
    using T = AudioService::Tone;
    const std::vector<std::pair<std::function<QCoro::Task<>()>, QString>> cases = {
        {[&] { return audio.startEnterVoiceTone(0.5); }, "enter_voice.wav"},
        {[&] { return audio.startExitVoiceTone(0.5); }, "exit_voice.wav"},
        {[&] { return audio.startPersonEnterVoiceTone(0.5); }, "person_enter_voice.wav"},
        {[&] { return audio.startPersonExitVoiceTone(0.5); }, "person_exit_voice.wav"},
        {[&] { return audio.startHeadsetMuteTone(0.5); }, "headset_mute.wav"},
        {[&] { return audio.startCancelHeadsetMuteTone(0.5); }, "cancel_headset_mute.wav"},
        {[&] { return audio.startMicrophoneMuteTone(0.5); }, "microphone_mute.wav"},
        {[&] { return audio.startCancelMicrophoneMuteTone(0.25); }, "cancel_microphone_mute.wav"},
    };
    for (const auto &[start, file] : cases) {
        test_support::runTask(start());
        ASSERT_FALSE(players->played.isEmpty());
        EXPECT_EQ(players->played.last().source, QUrl("qrc:/audio/" + file));
        EXPECT_EQ(players->played.last().kind, AudioPlayerFactory::Kind::lowLatency);
        // The chime ships with the application and is a WAV file.
        QFile chime(":/audio/" + file);
        ASSERT_TRUE(chime.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(chime.read(12).startsWith("RIFF"));
    }
    EXPECT_EQ(players->played.last().volume, 0.25);
    // A new tone replaces the one playing: all went to one player.
    EXPECT_EQ(players->alive, 1);
    EXPECT_EQ(AudioService::toneSource(T::message), QUrl("qrc:/audio/tone.wav"));
}

TEST_F(AudioServiceTest, ASecondMessageToneIsSkippedWhileOnePlays)
{
    test_support::runTask(audio.startMessageComingTone(0.5));
    test_support::runTask(audio.startMessageComingTone(0.5));
    EXPECT_EQ(players->played.size(), 1);
    EXPECT_TRUE(audio.isMessageTonePlaying());
    // Voice tones do not count as the message tone playing.
    test_support::runTask(audio.startEnterVoiceTone(0.5));
    players->players.first()->end();
    test_support::runTask(audio.startMessageComingTone(0.5));
    EXPECT_EQ(players->played.size(), 3);
}

TEST_F(AudioServiceTest, AStickerSoundTwiceWithin100msPlaysOnceAndDifferentOnesOverlap)
{
    struct Case {
        QString second;
        qint64 later;
        int plays;
    };
    for (const Case &c : {Case{"/s/a.mp3", 99, 1}, Case{"/s/a.mp3", 100, 2}, Case{"https://cdn/b.mp3", 0, 2}}) {
        auto *recorded = new ScriptedPlayers;
        AudioService sounds{std::unique_ptr<AudioPlayerFactory>(recorded), [this] { return now; }};
        test_support::runTask(sounds.startInteractionStickerTone("/s/a.mp3", 0.5));
        ASSERT_TRUE(waitFor([&] { return recorded->played.size() == 1; }));
        now += c.later;
        test_support::runTask(sounds.startInteractionStickerTone(c.second, 0.5));
        // Whether or not the second plays, it has had its 500 ms once the service is idle again.
        EXPECT_TRUE(waitFor([&] { return recorded->played.size() == c.plays; }));
        test_support::processEventsFor(30ms); // the 500 ms wait, shortened, of a skipped sound
        EXPECT_EQ(recorded->played.size(), c.plays) << c.second.toStdString() << " +" << c.later;
        EXPECT_EQ(recorded->played.first().source, QUrl::fromLocalFile("/s/a.mp3"));
        EXPECT_EQ(recorded->played.last().source.scheme(), c.second.startsWith("http") ? "https" : "file");
        EXPECT_EQ(sounds.stickerPlayersAlive(), c.plays);
    }
}

TEST_F(AudioServiceTest, StickerPlayersGoWhenTheirSoundEndsOrAfter100s)
{
    test_support::runTask(audio.startInteractionStickerTone("/s/a.mp3", 0.5));
    test_support::runTask(audio.startInteractionStickerTone("/s/b.mp3", 0.5));
    ASSERT_TRUE(waitFor([&] { return audio.stickerPlayersAlive() == 2; }));
    players->players.first()->end();
    EXPECT_TRUE(waitFor([&] { return audio.stickerPlayersAlive() == 1; }));
    // The other never ends: it is released at the limit (100 s, shortened to 2 s here).
    EXPECT_TRUE(waitFor([&] { return audio.stickerPlayersAlive() == 0; }, 5s));
    EXPECT_EQ(players->alive, 0);
}

TEST(QtAudioPlayers, ATonePlaybackEndsAndNeverBlocks)
{
    const auto factory = makeQtAudioPlayerFactory();
    for (const auto kind : {AudioPlayerFactory::Kind::lowLatency, AudioPlayerFactory::Kind::media}) {
        auto player = factory->create(kind);
        bool ended = false;
        player->setOnEnded([&ended] { ended = true; });
        player->play(AudioService::toneSource(AudioService::Tone::enterVoice), 0.1);
        // Without an output device at once, else when the short chime is over.
        EXPECT_TRUE(waitFor([&] { return ended; }, 5s));
    }
}

} // namespace
