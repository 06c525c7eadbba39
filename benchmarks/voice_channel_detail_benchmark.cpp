#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "process_memory.h"
#include "ui/pages/area/voice_channel_detail/holder_voice_detail_source.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// The voice detail holder with nothing behind it but in-memory answers.
zeph::VoiceChannelDetailBloc::Services offline()
{
    zeph::VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    s.stickerCatalogue = []() -> QCoro::Task<QList<zeph::CardInteractionSticker>> {
        QList<zeph::CardInteractionSticker> list;
        for (int i = 1; i <= 9; ++i) {
            list.append(zeph::CardInteractionSticker{QString::number(i), {}, {}, {}, {}, 2500, {}});
        }
        co_return list;
    };
    s.histories = [](QString, QStringList) -> QCoro::Task<QList<zeph::PersonAndInteractionSticker>> { co_return {}; };
    s.addHistory = [](const QString &uid, const QStringList &ids) {
        return QList<zeph::PersonAndInteractionSticker>{{uid, ids}};
    };
    s.switchVoiceChannel = [](QString, QString, QString) -> QCoro::Task<> { co_return; };
    s.refreshCards = [](const QString &, const QString &) {};
    s.robotPlaying = [](QString, QString) -> QCoro::Task<std::optional<zeph::VoiceChannelDetailMusicChanged>> {
        co_return std::nullopt;
    };
    s.readNoMorePrompt = [] { return std::optional<json_qt::Json>{}; };
    s.writeNoMorePrompt = [](const json_qt::Json &) {};
    s.myUid = [] { return QStringLiteral("10001"); };
    return s;
}

void enter(zeph::VoiceChannelDetailBloc &detail)
{
    detail.add(zeph::VoiceChannelDetailSwitchChannelId{QStringLiteral("v1"), QStringLiteral("a1")});
    QCoreApplication::processEvents();
    detail.add(zeph::VoiceChannelDetailSwitchToggle{true});
}

QList<zeph::VoiceChannelCardItem> cards(int count, int offset = 0)
{
    QList<zeph::VoiceChannelCardItem> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        zeph::VoiceChannelCardItem card;
        card.person = QString::number(20000 + offset + i);
        list.append(card);
    }
    return list;
}

// One 200-member volume report through the holder and the channel list's badge source
// (target: at most 1 ms).
void volumeReportThroughDetail(benchmark::State &state)
{
    zeph::VoiceChannelDetailBloc detail(offline());
    enter(detail);
    zeph::HolderVoiceDetailSource badges(&detail, nullptr);
    qint64 repaints = 0;
    QObject::connect(&badges, &zeph::VoiceDetailSource::talkChanged, [&] { ++repaints; });
    QList<QHash<QString, double>> reports;
    for (int r = 0; r < 16; ++r) {
        QHash<QString, double> levels;
        for (int i = 0; i < state.range(0); ++i) {
            levels.insert(QString::number(20000 + i), double((i + r) % 101) / 100.0);
        }
        reports.append(std::move(levels));
    }
    qint64 sent = 0;
    for (auto _ : state) {
        detail.add(zeph::VoiceChannelDetailUserVoiceVolumeChanged{reports.at(sent % reports.size())});
        ++sent;
    }
    state.counters["badgeRepaints"] = double(repaints);
    detail.close();
}
BENCHMARK(volumeReportThroughDetail)->Arg(200)->Unit(benchmark::kMicrosecond);

// A member change of a 500-card room (the whole list replaced, and one join) through the
// holder (targets: 16 ms and 4 ms).
void memberChangeThroughDetail(benchmark::State &state)
{
    zeph::VoiceChannelDetailBloc detail(offline());
    enter(detail);
    const QList<zeph::VoiceChannelCardItem> before = cards(500);
    QList<zeph::VoiceChannelCardItem> joined = before;
    joined.append(cards(1, 1000));
    const bool oneJoin = state.range(0) == 1;
    bool flip = false;
    for (auto _ : state) {
        const QList<zeph::VoiceChannelCardItem> &next = oneJoin ? (flip ? before : joined) : (flip ? before : cards(500, 500));
        detail.add(zeph::VoiceChannelDetailMemberChange{next, {}});
        QCoreApplication::processEvents(); // the change waits for the histories
        flip = !flip;
    }
    detail.close();
}
BENCHMARK(memberChangeThroughDetail)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Stickers thrown at 20 cards, 20 a second, for 60 simulated seconds: the flying stickers stay
// within five a card and the process's memory stays flat.
void stickerStormThroughDetail(benchmark::State &state)
{
    zeph::VoiceChannelDetailBloc detail(offline());
    enter(detail);
    detail.add(zeph::VoiceChannelDetailMemberChange{cards(20), {}});
    QCoreApplication::processEvents();
    qint64 rssStart = 0;
    qint64 maxFlying = 0;
    for (auto _ : state) {
        for (int second = 0; second < 60; ++second) {
            for (int i = 0; i < 20; ++i) {
                detail.add(zeph::VoiceChannelDetailReceiveInteractionSticker{QString::number(20000 + (second + i) % 20),
                                                                             {QString::number(1 + i % 9)}, QStringLiteral("10001")});
            }
            detail.add(zeph::VoiceChannelDetailUpdateUidAndCardInteractionSticker{});
            qint64 flying = 0;
            for (const auto &list : detail.state().uidAndCardInteractionSticker) {
                flying += list.size();
            }
            maxFlying = std::max(maxFlying, flying);
            if (second == 10 && rssStart == 0) {
                rssStart = bench::statusKiB("VmRSS:");
            }
        }
    }
    state.counters["maxFlying"] = double(maxFlying);
    state.counters["rssGrowthKiB"] = double(bench::statusKiB("VmRSS:") - rssStart);
    if (maxFlying > 20 * zeph::VoiceChannelDetailBloc::kMaxFlyingPerCard) {
        state.SkipWithError("more than five stickers flew over a card");
    }
    detail.close();
}
BENCHMARK(stickerStormThroughDetail)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
