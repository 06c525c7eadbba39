// The roles page with 200 roles of 200 privilege items each: a role switch up to its items
// shown (the request left out: the answer is handed over directly), the editor's rebuild per
// switch, and the comparison behind the unsaved-changes lock.
#include "logic/bloc/permission/permission_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/area_setting/permission_list.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

constexpr int kRoles = 200;
constexpr int kItems = 200;

QList<AreaPermissionItem> itemsOf(int role)
{
    static const char *const kCategories[] = {"AREA", "MEMBER", "MESSAGE"};
    QList<AreaPermissionItem> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        items.append(AreaPermissionItem{QStringLiteral("p%1").arg(i), QStringLiteral("权限 %1").arg(i),
                                        QStringLiteral("说明文字 %1").arg(i), QString::fromLatin1(kCategories[i % 3]),
                                        (i + role) % 3 != 0, i, QStringLiteral("KEY_%1").arg(i)});
    }
    return items;
}

PermissionState stateOf(int role, AuthorityItemStatus status = AuthorityItemStatus::display)
{
    return PermissionState{.status = status,
                           .myLevel = 16,
                           .role = AreaRole{QStringLiteral("r%1").arg(role), QStringLiteral("身份 %1").arg(role), 4},
                           .permission = itemsOf(role)};
}

// The editor's list placed anew for the next role: all 200 items, then a viewer's active ones
// (a different set of rows every time).
void BM_PermissionEditorRebuild(benchmark::State &state)
{
    QWidget window;
    window.resize(640, 700);
    auto *list = new PermissionList({}, &window);
    list->resize(640, 700);
    window.show();
    PermissionState viewer = stateOf(1);
    viewer.myLevel = 8;
    const PermissionState roles[] = {stateOf(0, AuthorityItemStatus::editor), viewer};
    int i = 0;
    for (auto _ : state) {
        list->apply(roles[i++ % 2], {});
        QApplication::processEvents();
    }
    state.counters["rebuilds"] = list->rebuilds();
}
BENCHMARK(BM_PermissionEditorRebuild)->Unit(benchmark::kMillisecond);

// A click on another role's name up to its items on screen: the holder's switch, then its
// items applied to the list (the answer handed over instead of asked for).
void BM_RoleSwitchToItemsShown(benchmark::State &state)
{
    PermissionBloc bloc(AuthDataProvider::instance(), 16, AreaRole{});
    QWidget window;
    window.resize(640, 700);
    auto *list = new PermissionList({}, &window);
    list->resize(640, 700);
    window.show();
    QList<PermissionState> answers;
    for (int role = 0; role < kRoles; ++role) {
        answers.append(stateOf(role));
    }
    int role = 0;
    for (auto _ : state) {
        const PermissionState &answer = answers.at(role++ % kRoles);
        bloc.add(ChangeSelectedRole{answer.role});
        list->apply(answer, {});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RoleSwitchToItemsShown)->Unit(benchmark::kMillisecond);

// What each published state of the editor and each lock decision compare: two 200-item states.
void BM_PermissionStateComparison(benchmark::State &state)
{
    const PermissionState a = stateOf(7);
    PermissionState b = stateOf(7);
    b.permission.last().active = !b.permission.last().active;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a == b);
        benchmark::DoNotOptimize(a.itemsKey() == b.itemsKey());
    }
}
BENCHMARK(BM_PermissionStateComparison)->Unit(benchmark::kMicrosecond);

} // namespace
