// The tone volume and the do-not-disturb choices: a 500-step drag of the notification volume
// slider (state emissions, store writes: one, at the release), and 1,000 muted channels over 200
// areas (one channel query, and how many rows of an area's 300-channel list repaint when one
// channel is muted).
#include "data/data/account/notification_data_provider.h"
#include "data/data/area_voice_member_data_provider.h"
#include "event_wait.h"
#include "signed_in_service.h"
#include "fake_service/default_routes.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/setting/notification_setting_bloc.h"
#include "logic/cubit/disturb/disturb_cubit.h"
#include "service/path/path_service_for_desktop.h"
#include "service/store/store_runner.h"
#include "service/store/store_service.h"
#include "timing/durations.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/fake_current_voice_channel.h"
#include "ui/pages/area/channel_list/fake_disturb.h"
#include "ui/pages/area/channel_list/fake_self_user.h"
#include "ui/pages/area/channel_list/fake_voice_detail.h"
#include "ui/pages/setting/notice/notification_setting_page.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace zeph;

/// A sandbox of its own for the user store, made before the session and left after it.
struct Sandbox {
    explicit Sandbox(const QTemporaryDir &dir)
    {
        PathServiceForDesktop::instance().resetForTest(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("wendro")));
    }
    ~Sandbox() { PathServiceForDesktop::instance().resetForTest(); }
};

/// The test service, user 10001 signed in and a sandbox of its own for the user store.
struct SignedIn {
    ~SignedIn() { StoreService::instance().flushAll(); }
    QTemporaryDir dir;
    Sandbox sandbox{dir};
    bench::SignedInService signedIn{fake_service::installDefaultRoutes};
};

// One drag of the tone volume: 500 moves and the release, with the page's slider following.
void BM_ToneVolumeDragOf500Steps(benchmark::State &state)
{
    SignedIn session;
    NotificationSettingBloc bloc(NotificationDataProvider::instance());
    if (!session.signedIn.listening || !bench::runUntil([&] { return bloc.loaded() && !bloc.isBusy(); }, 5000)) {
        state.SkipWithError("the settings did not load");
        return;
    }
    NotificationSettingPage page(bloc);
    int emissions = 0;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &page, [&] { ++emissions; });
    int drag = 0;
    int lastEmissions = 0;
    int lastWrites = 0;
    for (auto _ : state) {
        const int emittedBefore = emissions;
        const int writtenBefore = StoreRunner::writeCount();
        const double offset = (++drag % 2) * 0.05;
        for (int step = 1; step <= 500; ++step) {
            bloc.add(NotificationSettingUpdateNotificationVolume{false, step * 0.2 - offset});
        }
        const double released = 100 - offset;
        bloc.add(NotificationSettingUpdateNotificationVolume{true, released});
        bench::runUntil([&] { return bloc.state().notificationVolume == released / 100 && !bloc.isBusy(); }, 5000, 1);
        StoreService::instance().flushAll();
        lastEmissions = emissions - emittedBefore;
        lastWrites = StoreRunner::writeCount() - writtenBefore;
    }
    state.counters["state_emissions"] = lastEmissions;
    state.counters["store_writes"] = lastWrites;
    if (lastWrites != 1) {
        state.SkipWithError("a drag must write the store exactly once");
    }
    bloc.close();
}
BENCHMARK(BM_ToneVolumeDragOf500Steps)->Unit(benchmark::kMillisecond);

/// 1,000 muted channels: five in each of 200 areas, every tenth area muted whole.
DisturbState mutedChannels()
{
    DisturbState state;
    for (int a = 0; a < 200; ++a) {
        const QString area = QStringLiteral("a%1").arg(a);
        if (a % 10 == 0) {
            state.areaDoNotDisturbData.append(area);
        }
        OrderedIds channels;
        for (int c = 0; c < 5; ++c) {
            channels.append(QStringLiteral("c%1").arg(a * 5 + c));
        }
        state.channelDoNotDisturbData.append({area, channels});
    }
    return state;
}

// One channel query, half of them for a muted channel, the rest for channels never muted.
void BM_DisturbChannelQueryOf1000Over200Areas(benchmark::State &state)
{
    const DisturbState muted = mutedChannels();
    std::mt19937 random(7);
    QList<std::pair<QString, QString>> asked;
    for (int i = 0; i < 1024; ++i) {
        const int area = int(random() % 200);
        const int channel = i % 2 == 0 ? area * 5 + int(random() % 5) : 5000 + int(random() % 1000);
        asked.append({QStringLiteral("a%1").arg(area), QStringLiteral("c%1").arg(channel)});
    }
    qsizetype next = 0;
    int allowed = 0;
    for (auto _ : state) {
        const auto &[area, channel] = asked[next++ & 1023];
        allowed += muted.isChannelDisturb(area, channel) ? 1 : 0;
    }
    benchmark::DoNotOptimize(allowed);
}
BENCHMARK(BM_DisturbChannelQueryOf1000Over200Areas)->Unit(benchmark::kNanosecond);

/// Counts the paints of a widget and its children.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted.insert(watched);
        }
        return false;
    }
    QSet<QObject *> painted;
};

// Muting one channel of an open area of 300 channels: the list's rows that paint again, and
// the time to the paint.
void BM_DisturbOneToggleRepaints(benchmark::State &state)
{
    timing::ScopedTimeScale instant{0.0001};
    FakeCurrentVoiceChannel voice;
    FakeVoiceDetail detail;
    FakeDisturb disturb;
    FakeSelfUser self;
    AreaBloc area{SessionContext::application(), QStringLiteral("a1"), 1};
    AreaState shown = AreaState::initial(QStringLiteral("a1"), 1);
    // The ungrouped bucket first, then ten groups of thirty.
    for (int g = 0; g <= 10; ++g) {
        shown.groupList.append(ChannelGroup{QStringLiteral("g%1").arg(g), QStringLiteral("group %1").arg(g), true, {}});
    }
    for (int i = 0; i < 300; ++i) {
        Channel channel;
        channel.id = QStringLiteral("c%1").arg(i);
        channel.name = QStringLiteral("channel %1").arg(i);
        channel.areaId = shown.id;
        channel.channelType = ChannelTypeDetail::textChannel;
        shown.channelList.append(channel);
        shown.groupList[1 + i / 30].children.append(channel.id);
    }
    for (int i = 0; i < 5; ++i) {
        disturb.setChannelMuted(QStringLiteral("a1"), QStringLiteral("c%1").arg(i * 7), true);
    }
    ChannelListWrapper list(&area, {&voice, &detail, &disturb, &self});
    list.resize(240, 800);
    list.showState(shown);
    list.show();
    bench::runUntil([] { return false; }, 100);
    PaintCounter counter;
    const QList<QWidget *> widgets = list.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        widget->installEventFilter(&counter);
    }
    int painted = 0;
    int rowsPainted = 0;
    bool muted = false;
    for (auto _ : state) {
        counter.painted.clear();
        muted = !muted;
        disturb.setChannelMuted(QStringLiteral("a1"), QStringLiteral("c3"), muted);
        // Only what the change marked dirty paints.
        QCoreApplication::processEvents();
        painted = int(counter.painted.size());
        rowsPainted = 0;
        for (QObject *widget : std::as_const(counter.painted)) {
            rowsPainted += qstrcmp(widget->metaObject()->className(), "zeph::ChannelItemWrapper") == 0 ? 1 : 0;
        }
    }
    state.counters["widgets_painted"] = painted;
    state.counters["rows_painted"] = rowsPainted;
    state.counters["widgets"] = int(widgets.size());
    area.close();
    AreaVoiceMemberDataProvider::instance().resetForTest();
}
BENCHMARK(BM_DisturbOneToggleRepaints)->Unit(benchmark::kMicrosecond);

} // namespace
