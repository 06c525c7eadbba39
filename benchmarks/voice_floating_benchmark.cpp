#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "service/platform/win32_service.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zeph;

/// Everyone known at once, no pictures.
class KnownUsers final : public UserSource {
public:
    [[nodiscard]] UserPtr userSync(const UserId &id) const override
    {
        auto user = std::make_shared<User>();
        user->uid = id.id;
        user->name = id.id;
        return user;
    }
    [[nodiscard]] RobotUserPtr robotSync(const UserId &) const override { return nullptr; }
    void fetchUser(const UserId &) override {}
    void fetchRobot(const UserId &) override {}
    void fetchRobotInfo(RobotType) override {}
    [[nodiscard]] QString lastAvatar(const QString &) const override { return {}; }
};

/// Nothing cached, no download ever starts.
class NoPictures final : public ImageSource {
public:
    [[nodiscard]] QString cachedPath(const QString &) const override { return {}; }
    void cache(const ImageCacheType &, const QString &, QObject *, std::function<void(const QString &)>) override {}
    void reportFileMissing(const QString &, const ImageCacheType &) override {}
};

VoiceChannelDetailBloc::Services voiceFloatingOffline()
{
    VoiceChannelDetailBloc::Services s;
    s.followEngine = false;
    s.followCards = false;
    return s;
}

VoiceChannelDetailState room(int members, int offset = 0)
{
    VoiceChannelDetailState state;
    state.channelId = QStringLiteral("v1");
    state.areaId = QStringLiteral("a1");
    for (int i = 0; i < members; ++i) {
        VoiceChannelCardItem card;
        card.person = QString::number(20000 + offset + i);
        card.level = i % 5;
        card.enterTimeString = QString::number(1000 + i);
        state.personAndLevel.append(card);
    }
    return state;
}

struct Strip {
    explicit Strip(int members, bool hundred = false)
    {
        detail.seedForPreview(room(members));
        VoiceFloatingContext context(users, pictures);
        context.detail = &detail;
        context.hundredCells = [hundred] { return hundred; };
        window.resize(320, 42);
        list = new VoiceFloatingMemberList(context, nullptr, &window);
        list->resize(320, 42);
        window.show();
        QApplication::processEvents();
    }
    ~Strip() { delete list; }

    KnownUsers users;
    NoPictures pictures;
    VoiceChannelDetailBloc detail{voiceFloatingOffline()};
    QWidget window;
    VoiceFloatingMemberList *list = nullptr;
};

// The floating strip built over a 500-member room, shown (target: at most 50 ms).
void floatingStripBuild(benchmark::State &state)
{
    KnownUsers users;
    NoPictures pictures;
    VoiceChannelDetailBloc detail(voiceFloatingOffline());
    detail.seedForPreview(room(500));
    VoiceFloatingContext context(users, pictures);
    context.detail = &detail;
    context.hundredCells = [] { return false; };
    QWidget window;
    window.resize(320, 42);
    window.show();
    for (auto _ : state) {
        auto *list = new VoiceFloatingMemberList(context, nullptr, &window);
        list->resize(320, 42);
        list->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(list->builtCells().size());
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
}
BENCHMARK(floatingStripBuild)->Unit(benchmark::kMillisecond);

// One member joining a 500-member room the strip shows (target: at most 5 ms).
void floatingStripMemberChange(benchmark::State &state)
{
    Strip strip(500);
    const VoiceChannelDetailState base = room(500);
    int turn = 0;
    for (auto _ : state) {
        VoiceChannelDetailState next = base;
        VoiceChannelCardItem card;
        card.person = QStringLiteral("joined%1").arg(++turn);
        card.level = 9;
        next.personAndLevel.append(card);
        strip.detail.seedForPreview(next);
        QApplication::processEvents();
        benchmark::DoNotOptimize(strip.list->members().size());
    }
}
BENCHMARK(floatingStripMemberChange)->Unit(benchmark::kMillisecond);

// One wheel notch's glide over a 500-member strip, to its end (target: at most 4 ms of work).
void floatingStripWheelStep(benchmark::State &state)
{
    Strip strip(500);
    QScrollBar *bar = strip.list->scrollArea()->horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        const int target = (++step * 100) % std::max(1, bar->maximum());
        bar->setValue(target); // the glide's last frame: the cells of the new range placed
        strip.list->repaint();
        benchmark::DoNotOptimize(strip.list->builtCells().size());
    }
}
BENCHMARK(floatingStripWheelStep)->Unit(benchmark::kMillisecond);

// One scroll frame (8 px) of the 100-cell test mode, painted (target: at most 8 ms).
void floatingStripHundredScrollFrame(benchmark::State &state)
{
    Strip strip(3, true);
    QScrollBar *bar = strip.list->scrollArea()->horizontalScrollBar();
    int frame = 0;
    for (auto _ : state) {
        bar->setValue((++frame * 8) % std::max(1, bar->maximum()));
        strip.list->repaint();
    }
}
BENCHMARK(floatingStripHundredScrollFrame)->Unit(benchmark::kMillisecond);

/// 200 titled windows of as many programs.
class ManyWindows final : public platform::TopLevelWindows {
public:
    QList<platform::TopLevelWindow> list() override
    {
        QList<platform::TopLevelWindow> windows;
        for (int i = 0; i < 200; ++i) {
            windows.append({quint64(i + 1), QStringLiteral("Doc %1 - Program %1").arg(i), qint64(1000 + i), i % 3 != 0, false,
                            QStringLiteral("/opt/p%1/program%1").arg(i)});
        }
        return windows;
    }
};

// A 200-window program refresh through the accompaniment holder following the list
// (target: at most 5 ms).
void accompanimentProgramRefresh(benchmark::State &state)
{
    QTemporaryDir dir;
    Win32Service::instance().setUpForTest(dir.filePath(QStringLiteral("config")), dir.filePath(QStringLiteral("run")),
                                          std::make_unique<ManyWindows>());
    LocalAccompanimentBloc::Services s;
    s.startLoopback = [](const QString &) {};
    s.stopLoopback = [] {};
    s.setLoopbackVolume = [](double, bool) {};
    s.readSetting = [] { return std::nullopt; };
    s.writeSetting = [](const json_qt::Json &) {};
    LocalAccompanimentBloc bloc(std::move(s));
    bloc.add(LocalAccompanimentInit{});
    bloc.add(LocalAccompanimentStartSystemAudioLoopback{{QStringLiteral("/opt/p5/program5"), QStringLiteral("Program 5"), true}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Win32Service::instance().getNowProcessTitleAndExe().size());
    }
    if (bloc.state().allExeAndTitle.size() != 200 || !bloc.state().isPlay) {
        state.SkipWithError("the holder did not follow the listing");
    }
    bloc.close();
    Win32Service::instance().resetForTest();
}
BENCHMARK(accompanimentProgramRefresh)->Unit(benchmark::kMillisecond);

} // namespace
