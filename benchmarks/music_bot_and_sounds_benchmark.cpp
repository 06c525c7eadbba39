// The music bot's reply reader over many lines in random chunks, and interaction sticker sounds
// at a sustained rate: players alive never above the sounds playing, memory flat.
#include "data/data/robots/music_bot_reply.h"
#include "etc/audio/audio_service.h"
#include "process_memory.h"
#include "timing/durations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

QByteArray replyLines(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += R"({"command":"songDownLoadProgress","commandId":")" + QByteArray::number(1797599303071000LL + i)
            + R"(_42","commandResponseData":{"status":"success","musicId":"9","progress":)" + QByteArray::number(i % 100)
            + "}}\n";
    }
    return out;
}

void BM_MusicBotReplyReader(benchmark::State &state)
{
    constexpr int kLines = 10000;
    const QByteArray output = replyLines(kLines);
    // Random chunk sizes from 1 byte to 4 KiB, the same on every run.
    QList<qsizetype> cuts;
    QRandomGenerator random(52);
    for (qsizetype at = 0; at < output.size();) {
        cuts.append(at);
        at += 1 + random.bounded(4096);
    }
    cuts.append(output.size());
    qsizetype maxPending = 0;
    const qint64 rssBefore = bench::statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        zeph::MusicBotReplyReader reader;
        int decoded = 0;
        for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
            for (const QByteArray &line : reader.feed(output.mid(cuts[i], cuts[i + 1] - cuts[i]))) {
                decoded += zeph::MusicBotCommandResponse::decode(line).has_value() ? 1 : 0;
            }
            maxPending = std::max(maxPending, reader.pending());
        }
        if (decoded != kLines) {
            state.SkipWithError("lines lost");
            return;
        }
    }
    state.counters["us_per_line"] = double(clock.nsecsElapsed()) / 1000.0 / (double(state.iterations()) * kLines);
    state.counters["max_pending_bytes"] = double(maxPending);
    state.counters["rss_growth_kib"] = double(bench::statusKiB("VmRSS:") - rssBefore);
}
BENCHMARK(BM_MusicBotReplyReader)->Unit(benchmark::kMillisecond);

/// Players that sound for 400 ms (shortened with the time scale) and then end.
class TimedPlayers final : public zeph::AudioPlayerFactory {
public:
    class Player final : public zeph::AudioPlayer {
    public:
        explicit Player(TimedPlayers &owner) : m_owner(owner) { ++m_owner.alive; }
        ~Player() override
        {
            --m_owner.alive;
            if (m_playing) {
                --m_owner.playing;
            }
        }
        void play(const QUrl &source, double) override
        {
            m_source = source;
            m_playing = true;
            ++m_owner.playing;
            QTimer::singleShot(timing::scaled(400ms), &m_context, [this] {
                m_playing = false;
                --m_owner.playing;
                ++m_owner.endings;
                if (const auto ended = m_onEnded) {
                    ended();
                }
            });
        }
        [[nodiscard]] bool isPlaying() const override { return m_playing; }
        [[nodiscard]] QUrl source() const override { return m_source; }
        void setOnEnded(std::function<void()> onEnded) override { m_onEnded = std::move(onEnded); }

    private:
        TimedPlayers &m_owner;
        QUrl m_source;
        bool m_playing = false;
        std::function<void()> m_onEnded;
        QObject m_context;
    };
    std::unique_ptr<zeph::AudioPlayer> create(Kind) override { return std::make_unique<Player>(*this); }
    int alive = 0;
    int playing = 0;
    int endings = 0;
};

void BM_StickerSoundsSustained(benchmark::State &state)
{
    // 60 s of 20 sounds a second, run 20 times faster.
    const timing::ScopedTimeScale scale(0.05);
    for (auto _ : state) {
        auto *players = new TimedPlayers;
        zeph::AudioService audio{std::unique_ptr<zeph::AudioPlayerFactory>(players)};
        int excess = 0;
        int lastEndings = 0;
        int peakAlive = 0;
        qint64 rssAt10s = 0;
        int started = 0;
        QElapsedTimer clock;
        clock.start();
        const qint64 total = timing::scaled(60s).count();
        const qint64 every = timing::scaled(50ms).count();
        while (clock.elapsed() < total) {
            if (started * every <= clock.elapsed()) {
                auto starting = audio.startInteractionStickerTone(QStringLiteral("/stickers/%1.mp3").arg(started % 10), 0.5);
                ++started;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            // A player that ends is released on the next turn of the loop: count once every
            // ending has had its turn.
            if (players->endings == lastEndings) {
                excess = std::max(excess, players->alive - players->playing);
            }
            lastEndings = players->endings;
            peakAlive = std::max(peakAlive, players->alive);
            if (rssAt10s == 0 && clock.elapsed() >= total / 6) {
                rssAt10s = bench::statusKiB("VmRSS:");
            }
        }
        state.counters["sounds"] = started;
        state.counters["peak_players"] = peakAlive;
        state.counters["max_players_above_playing"] = excess;
        state.counters["rss_growth_after_10s_kib"] = double(bench::statusKiB("VmRSS:") - rssAt10s);
    }
}
BENCHMARK(BM_StickerSoundsSustained)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
