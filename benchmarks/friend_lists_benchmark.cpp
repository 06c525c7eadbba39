// The friends page's "全部" list with 10,000 friends (loopback test service): the page built to
// its first rows, one scroll frame (a viewport further, the rows in view built and painted) and
// one search keystroke to the filtered rows.
#include "event_wait.h"
#include "ui/widgets/user/application_view_sources.h"
#include "signed_in_service.h"

#include "data/data/session_context.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "ui/pages/chat/friends/friend_lists.h"
#include "ui/widgets/access_members/lazy_row_list.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;
using bench::FriendService;

struct LoadedFriends {
    FriendService service;
    RelationshipsBloc bloc{SessionContext::application()};
    bool ready = false;
    LoadedFriends()
    {
        if (!service.listening) {
            return;
        }
        bloc.add(RelationshipsRefreshSubmit{{RelationshipsListType::friends}});
        ready = bench::runUntil([&] { return bloc.state().friends().size() == 10'000 && !bloc.isBusy(); }, 30'000, 1);
    }
};

/// Shows the page at the friends tab's size, laid out and with its first rows built.
void showPage(FriendListPage &page)
{
    page.resize(240, 700);
    page.show();
    QApplication::processEvents();
}

void BM_FriendsPageBuildTenThousand(benchmark::State &state)
{
    LoadedFriends friends;
    if (!friends.ready) {
        state.SkipWithError("the friends were not loaded");
        return;
    }
    int built = 0;
    for (auto _ : state) {
        FriendListPage page(FriendListKind::all, {.relationships = &friends.bloc}, installApplicationViewSources(SessionContext::application()));
        page.resize(240, 700);
        page.show();
        QApplication::processEvents();
        page.repaint();
        built = int(page.list()->rows()->builtRows().size());
    }
    state.counters["rows_built"] = built;
}
BENCHMARK(BM_FriendsPageBuildTenThousand)->Unit(benchmark::kMillisecond);

void BM_FriendsPageScrollFrame(benchmark::State &state)
{
    LoadedFriends friends;
    if (!friends.ready) {
        state.SkipWithError("the friends were not loaded");
        return;
    }
    FriendListPage page(FriendListKind::all, {.relationships = &friends.bloc}, installApplicationViewSources(SessionContext::application()));
    showPage(page);
    QScrollBar *bar = page.list()->rows()->verticalScrollBar();
    int built = 0;
    for (auto _ : state) {
        bar->setValue(bar->value() + 600 > bar->maximum() ? 0 : bar->value() + 600);
        page.repaint();
        built = int(page.list()->rows()->builtRows().size());
    }
    state.counters["rows_built"] = built;
}
BENCHMARK(BM_FriendsPageScrollFrame)->Unit(benchmark::kMillisecond);

void BM_FriendsPageSearchKeystroke(benchmark::State &state)
{
    LoadedFriends friends;
    if (!friends.ready) {
        state.SkipWithError("the friends were not loaded");
        return;
    }
    FriendListPage page(FriendListKind::all, {.relationships = &friends.bloc}, installApplicationViewSources(SessionContext::application()));
    showPage(page);
    const QString typed = QStringLiteral("好友12");
    int step = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        const QString keyword = typed.left(1 + step++ % typed.size());
        friends.bloc.add(RelationshipsSearchSubmit{RelationshipsListType::friends, keyword});
        bench::runUntil([&] { return friends.bloc.state().keyword(RelationshipsListType::friends) == keyword; }, 5'000, 0);
        page.repaint();
        shown = page.shownUsers().size();
    }
    state.counters["rows_last"] = static_cast<double>(shown);
}
BENCHMARK(BM_FriendsPageSearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
