// The settings window: opening each of its pages from the one before (the page built, laid out
// and painted once), and one game detection tick: 300 running windows matched against a
// 10,000-entry game white list.
#include "data/data/games/play_state_data_provider.h"
#include "data/data/session_context.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "ui/pages/setting/change_log_page.h"
#include "ui/pages/setting/setting_detail_pages.h"
#include "ui/pages/setting/settings_page.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

// Each page in turn: the route change, the new page built and laid out, and its first paint.
void BM_SettingsOpenEachPage(benchmark::State &state)
{
    NavService::instance().resetForTest();
    NavBloc nav(SessionContext::application());
    SettingsShellScope scope;
    scope.nav = &nav;
    scope.versionLine = settingsVersionLine(QStringLiteral("1.1.7"), QStringLiteral("0123456789"));
    scope.pages[static_cast<std::size_t>(SelectSetting::changeLog)] = []() -> QWidget * { return new ChangeLogPage; };
    nav.add(NavChanged{routeOf(SelectSetting::account)});
    SettingsPage page(std::move(scope));
    page.resize(1080, 680);
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    int next = 1;
    for (auto _ : state) {
        nav.add(NavChanged{routeOf(static_cast<SelectSetting>(next))});
        page.layout()->activate();
        page.pages()->shownWidget()->ensurePolished();
        QPainter painter(&target);
        page.render(&painter);
        painter.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        next = (next + 1) % kSettingPages;
    }
    state.SetLabel("one page switch: build, layout, paint");
    NavService::instance().resetForTest();
}
BENCHMARK(BM_SettingsOpenEachPage)->Unit(benchmark::kMillisecond);

// The change log page alone, the heaviest of them (14 notes of Markdown).
void BM_SettingsChangeLogPage(benchmark::State &state)
{
    QImage target(QSize(840, 680), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ChangeLogPage page;
        page.resize(target.size());
        page.layout()->activate();
        QPainter painter(&target);
        page.render(&painter);
    }
}
BENCHMARK(BM_SettingsChangeLogPage)->Unit(benchmark::kMillisecond);

class ListedPrograms final : public platform::RunningPrograms {
public:
    explicit ListedPrograms(QList<platform::RunningProgram> programs)
        : m_programs(std::move(programs))
    {
    }
    QList<platform::RunningProgram> list() override { return m_programs; }

private:
    QList<platform::RunningProgram> m_programs;
};

// One detection tick's matching: 300 windows, a third of them known games.
void BM_GameDetectionTick(benchmark::State &state)
{
    QList<GameWhiteListItem> games;
    games.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) {
        GameWhiteListItem game;
        game.id = QString::number(i);
        game.cnName = QStringLiteral("游戏%1").arg(i);
        game.name = QStringLiteral("game%1").arg(i);
        game.windows = {QStringLiteral("game window %1").arg(i)};
        game.exesLow = {QStringLiteral("game%1.exe").arg(i), QStringLiteral("bin/game%1_x64.exe").arg(i)};
        game.isAutoMatch = i % 7 == 0;
        games.append(game);
    }
    QList<platform::RunningProgram> programs;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) {
            programs.append({QStringLiteral("game%1.exe").arg(i * 31), QStringLiteral("Game %1").arg(i), true});
        } else {
            programs.append({QStringLiteral("tool%1.exe").arg(i), QStringLiteral("tool window %1").arg(i), true});
        }
    }
    PlayStateDataProvider &provider = PlayStateDataProvider::instance();
    provider.setWhiteList(games);
    provider.setRunningProgramsForTest(std::make_unique<ListedPrograms>(programs));
    for (auto _ : state) {
        benchmark::DoNotOptimize(provider.getExeAndTitleMatchWhiteList());
    }
    provider.setRunningProgramsForTest(nullptr);
    provider.setWhiteList({});
    state.SetLabel("300 windows, 10,000 games");
}
BENCHMARK(BM_GameDetectionTick)->Unit(benchmark::kMicrosecond);

} // namespace
