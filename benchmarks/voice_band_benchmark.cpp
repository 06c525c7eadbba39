#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_content.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_page.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

VoiceChannelDetailBloc::Services voiceBandOffline()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    s.myUid = [] { return QStringLiteral("10001"); };
    return s;
}

QList<VoiceChannelCardItem> voiceBandCards(int count, int offset = 0)
{
    QList<VoiceChannelCardItem> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        VoiceChannelCardItem card;
        card.person = QString::number(20000 + offset + i);
        card.level = 2;
        list.append(card);
    }
    return list;
}

QList<VoiceChannelMember> icons(const QList<VoiceChannelCardItem> &list)
{
    QList<VoiceChannelMember> members;
    for (const VoiceChannelCardItem &card : list) {
        VoiceChannelMember member;
        member.id = card.person;
        members.append(member);
    }
    return members;
}

/// A shown band over a seeded holder; every card's member is known.
struct Band {
    Band()
    {
        for (int i = 0; i < 1200; ++i) {
            users.put(user_widgets_test::person(QString::number(20000 + i), QStringLiteral("成员") + QString::number(i)));
        }
        auto made = std::make_shared<VoiceBandContext>(users, ImageSource::none());
        made->detail = &detail;
        made->myUid = [] { return QStringLiteral("20000"); };
        made->windowWidth = [] { return 1556; };
        context = made;
        window.resize(1248, 400);
    }
    void seed(const QList<VoiceChannelCardItem> &list)
    {
        VoiceChannelDetailState s = detail.state();
        s.channelId = QStringLiteral("v1");
        s.personAndLevel = list;
        s.addVoiceChannelUid = icons(list);
        detail.seedForPreview(s);
    }
    user_widgets_test::FakeUserSource users;
    VoiceChannelDetailBloc detail{voiceBandOffline()};
    VoiceBandContextPtr context;
    QWidget window;
};

// A member change reaching a 500-card room: one leaves and another joins, through the holder,
// the header and the grid (target: at most 16 ms).
void memberChangeTo500Cards(benchmark::State &state)
{
    Band band;
    auto *page = new VoiceChannelDetailPage(band.context, &band.window);
    page->setGeometry(0, 0, 1248, 294);
    band.window.show();
    const QList<VoiceChannelCardItem> a = voiceBandCards(500);
    QList<VoiceChannelCardItem> b = a;
    b.removeAt(1);
    b.append(voiceBandCards(1, 700));
    band.seed(a);
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        band.seed(flip ? a : b);
        flip = !flip;
        state.PauseTiming();
        page->cards()->content()->finishAnimations();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(memberChangeTo500Cards)->Unit(benchmark::kMillisecond);

// One member joining a 500-card grid (target: at most 4 ms).
void oneJoinIn500CardGrid(benchmark::State &state)
{
    Band band;
    auto *grid = new VoiceChannelDetailContent(band.context, nullptr, &band.window);
    grid->setGeometry(0, 0, 1248, 250);
    band.window.show();
    const QList<VoiceChannelCardItem> before = voiceBandCards(500);
    QList<VoiceChannelCardItem> after = before;
    after.insert(2, voiceBandCards(1, 900).first()); // into the first row, in view
    grid->setCards(before, QStringLiteral("v1"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        grid->setCards(after, QStringLiteral("v1"));
        state.PauseTiming();
        grid->finishAnimations();
        grid->setCards(before, QStringLiteral("v1"));
        grid->finishAnimations();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(oneJoinIn500CardGrid)->Unit(benchmark::kMillisecond);

} // namespace
