// The area settings' members and ban pages: a 10,000-member search answer from its bytes to the
// first paint of the list, five typed characters answered after random delays (stale lists
// shown, which must stay 0), a 1,000-member ban list to its first paint, and the role names of
// 10,000 rows over 200 roles.
#include "event_wait.h"
#include "json_qt/json_qt.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/area_setting/banned_list.h"
#include "ui/pages/area/area_setting/member_list.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QListView>
#include <QRandomGenerator>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

QByteArray answerBytes(int members)
{
    json_qt::Json list = json_qt::Json::array();
    for (int i = 0; i < members; ++i) {
        list.push_back(json_qt::Json{{"person", std::to_string(30000 + i)}, {"level", i % 50 == 0 ? 4 : 2}, {"online", i % 10 == 0}});
    }
    return json_qt::dumpBytes(list);
}

// From the answer's bytes (decoded each time) to the list painted: decode, the state comparison,
// the model update and the first paint of the rows in view.
void BM_MemberSearchAnswerToFirstPaint(benchmark::State &state)
{
    const QByteArray bytes = answerBytes(10'000);
    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    int round = 0;
    AreaSettingMemberBloc bloc(QStringLiteral("20001"), [&bytes, &round](QString, QStringList, QString) -> QCoro::Task<std::optional<QList<Member>>> {
        std::optional<QList<Member>> members = MembersList::membersListFromJson(*json_qt::parse(bytes));
        // Every other answer differs in one level, so each one is a new list.
        if (members && (++round % 2) == 0) {
            (*members)[7].level = 8;
        }
        co_return members;
    });
    QWidget window;
    window.resize(700, 600);
    auto *list = new MemberList(bloc, area, &window, installApplicationViewSources(SessionContext::application()).users, installApplicationViewSources(SessionContext::application()).images);
    list->resize(700, 600);
    window.show();
    for (auto _ : state) {
        const int before = round;
        bloc.add(AreaSettingMemberRefresh{});
        bench::runUntil([&] { return round != before && !bloc.isBusy(); }, 5000, 1);
        list->view()->viewport()->repaint();
    }
    state.counters["rows"] = list->rowCount();
    area.close();
}
BENCHMARK(BM_MemberSearchAnswerToFirstPaint)->Unit(benchmark::kMillisecond);

// Five characters typed, each search answered after 0 to 200 ms at random: how many lists were
// shown that did not belong to the newest filter (must stay 0).
void BM_TypedSearchStaleListsShown(benchmark::State &state)
{
    int stale = 0;
    int shown = 0;
    for (auto _ : state) {
        AreaSettingMemberBloc bloc(QStringLiteral("20001"), [](QString, QStringList, QString name) -> QCoro::Task<std::optional<QList<Member>>> {
            QTimer delay;
            delay.setSingleShot(true);
            delay.start(int(QRandomGenerator::global()->bounded(201)));
            co_await delay;
            co_return QList<Member>{{name, 2, false}};
        });
        QObject::connect(&bloc, &bloc::BlocBase::stateChanged, &bloc, [&] {
            const AreaSettingMemberState &now = bloc.state();
            if (!now.memberList.isEmpty()) {
                ++shown;
                stale += now.memberList.first().person != now.name ? 1 : 0;
            }
        });
        const QString word = QStringLiteral("abcde");
        for (int i = 1; i <= word.size(); ++i) {
            bloc.add(AreaSettingMemberSearch{word.left(i), {}});
        }
        bench::runUntil([&] { return !bloc.isBusy(); }, 3000);
    }
    state.counters["stale_lists_shown"] = stale;
    state.counters["lists_shown"] = shown;
}
BENCHMARK(BM_TypedSearchStaleListsShown)->Unit(benchmark::kMillisecond)->Iterations(20);

// A 1,000-member ban list from its answer to the first paint of the page.
void BM_BanListToFirstPaint(benchmark::State &state)
{
    QList<User> users;
    for (int i = 0; i < 1000; ++i) {
        User user;
        user.uid = QString::number(40000 + i);
        user.name = QStringLiteral("封禁成员%1").arg(i);
        users.append(user);
    }
    int round = 0;
    AreaSettingBannedBloc bloc(QStringLiteral("20001"), AuthDataProvider::instance(),
                               [&users, &round](QString, QString) -> QCoro::Task<std::optional<QList<User>>> {
                                   QList<User> answer = users;
                                   // Alternating lists, so each answer is drawn anew.
                                   if ((++round % 2) == 0) {
                                       answer.removeLast();
                                   }
                                   co_return answer;
                               });
    QWidget window;
    window.resize(700, 600);
    auto *list = new BannedList(bloc, {}, installApplicationViewSources(SessionContext::application()).images, &window);
    list->resize(700, 600);
    window.show();
    for (auto _ : state) {
        const int before = round;
        bloc.add(AreaSettingBannedSearch{QString()});
        bench::runUntil([&] { return round != before && !bloc.isBusy(); }, 5000, 1);
        window.repaint();
    }
    state.counters["rows"] = double(list->rows().size());
}
BENCHMARK(BM_BanListToFirstPaint)->Unit(benchmark::kMillisecond);

// The role names of 10,000 rows over 200 roles: the name table, then each row's look-up.
void BM_RoleNamesForRows(benchmark::State &state)
{
    QList<AreaRole> roles;
    const int levels[] = {16, 8, 4, 2, 1};
    for (int i = 0; i < 200; ++i) {
        roles.append(AreaRole{QStringLiteral("r%1").arg(i), QStringLiteral("身份组%1").arg(i), levels[i % 5]});
    }
    for (auto _ : state) {
        const QHash<int, QString> names = MemberList::roleNamesOf(roles);
        qsizetype total = 0;
        for (int row = 0; row < 10'000; ++row) {
            total += names.value(levels[row % 5]).size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RoleNamesForRows)->Unit(benchmark::kMillisecond);

} // namespace
