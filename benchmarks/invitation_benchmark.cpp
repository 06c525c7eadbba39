// The invite-others dialog and the access-member picker at scale. A keystroke in the sessions
// page with 2,000 direct chats (the peers' names filtered, the rows in view built); a keystroke
// in the friends page with 10,000 friends (the keyword through the relationships holder, the
// list rebuilt); the picker with 5,000 candidates given a new added list (both lists recomputed
// and their rows built).
#include "data/data/session_context.h"
#include "ui/widgets/user/application_view_sources.h"
#include "data/data/user_data_provider.h"
#include "event_wait.h"
#include "signed_in_service.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "ui/pages/area_invitation/friends_result.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/pages/area_invitation/message_result.h"
#include "ui/widgets/access_members/create_channel_select_people.h"


#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

QStringList putUsers(int count, int first)
{
    QStringList ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto user = std::make_shared<User>();
        user->uid = QString::number(first + i);
        user->name = QStringLiteral("Member %1").arg(i);
        user->type = UserTypes::person;
        UserDataProvider::instance().putUser(user);
        ids.append(user->uid);
    }
    return ids;
}

AccessUsersFilter providerFilter()
{
    return [](QStringList uids, QString filter) {
        return UserDataProvider::instance().getUsersFilterByNames(std::move(uids), std::move(filter));
    };
}

void BM_InvitationSessionsKeystroke(benchmark::State &state)
{
    QList<Session> sessions;
    for (const QString &uid : putUsers(2'000, 300000)) {
        Session session;
        session.id = QStringLiteral("s-") + uid;
        session.uid = uid;
        sessions.append(session);
    }
    InvitationServices services;
    services.sessionList = sessions;
    services.filterUsers = providerFilter();
    AreaDetail area;
    area.id = QStringLiteral("20001");
    MessageResult page(area, services);
    page.resize(310, 320);
    page.show();
    const QStringList texts{QStringLiteral("m"), QStringLiteral("me"), QStringLiteral("mem"), QStringLiteral("Member 19")};
    int i = 0;
    for (auto _ : state) {
        page.setSearch(texts.at(i++ % texts.size()));
        if (!bench::runUntil([&] { return page.result().has_value(); }, 10'000, 1)) {
            state.SkipWithError("the search was not answered");
            return;
        }
    }
    state.counters["rows_built"] = double(page.rows()->builtRows().size());
}
BENCHMARK(BM_InvitationSessionsKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InvitationFriendsKeystroke(benchmark::State &state)
{
    bench::FriendService service("Friend ", 400000);
    if (!service.listening) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    RelationshipsBloc bloc(SessionContext::application());
    bloc.add(RelationshipsRefreshSubmit{{RelationshipsListType::friends}});
    if (!bench::runUntil([&] { return bloc.state().friends().size() == 10'000 && !bloc.isBusy(); }, 30'000, 1)) {
        state.SkipWithError("the friends were not loaded");
        return;
    }
    InvitationServices services;
    services.relationships = &bloc;
    AreaDetail area;
    area.id = QStringLiteral("20001");
    FriendsResult page(area, services);
    page.resize(310, 320);
    page.show();
    const QStringList texts{QStringLiteral("f"), QStringLiteral("fr"), QStringLiteral("friend 9"), QStringLiteral("")};
    int i = 0;
    for (auto _ : state) {
        const QString text = texts.at(i++ % texts.size());
        page.search(text);
        if (!bench::runUntil([&] { return bloc.state().keyword(RelationshipsListType::friends) == text; }, 10'000, 1)) {
            state.SkipWithError("the keyword did not arrive");
            return;
        }
    }
    state.counters["rows_built"] = double(page.rows()->builtRows().size());
    bloc.close();
}
BENCHMARK(BM_InvitationFriendsKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AccessPickerFiveThousandCandidates(benchmark::State &state)
{
    const QStringList candidates = putUsers(5'000, 500000);
    CreateChannelSelectPeople picker({.candidateIds = candidates}, providerFilter(), nullptr, installApplicationViewSources(SessionContext::application()));
    picker.resize(524, 174);
    picker.show();
    bench::runUntil([&] { return picker.filterHasMembers() && picker.filterAllWithoutHasMembers(); }, 10'000, 1);
    int i = 0;
    for (auto _ : state) {
        // One more member added each time, as the owner passes the list back.
        QStringList added = candidates.mid(0, 1 + i++ % 50);
        picker.setProps({.addedIds = std::move(added), .candidateIds = candidates});
        if (!bench::runUntil([&] { return picker.filterHasMembers() && picker.filterAllWithoutHasMembers(); }, 10'000, 1)) {
            state.SkipWithError("the lists were not recomputed");
            return;
        }
    }
    state.counters["right_rows"] = double(picker.rightRows().size());
}
BENCHMARK(BM_AccessPickerFiveThousandCandidates)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
