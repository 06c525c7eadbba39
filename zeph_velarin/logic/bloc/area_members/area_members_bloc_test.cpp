#include "logic/bloc/area_members/area_members_bloc.h"

#include "data/data/area/area_member_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_event_streams.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "fake_service/routes_area_members.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"

#include <QUrlQuery>

#include <stdexcept>

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::waitFor;

namespace {

class AreaMembersBlocTest : public ProviderTest {
protected:
    AreaMembersBlocTest()
        : ProviderTest(ProviderTestOptions{.timeScale = 0.01})
    {
    }

    void TearDown() override
    {
        AreaBlocCache::instance().resetForTest();
        ProviderTest::TearDown();
    }

    /// A holder whose tick reads the flags below.
    std::unique_ptr<AreaMembersBloc> make(const QString &area = QStringLiteral("20001"))
    {
        AreaMembersBloc::Polling polling{
            .windowMinimized = [this] { return minimized; },
            .panelShown = [this] { return shown; },
            .onAreaPage = [this] { return onAreaPage; },
        };
        return std::make_unique<AreaMembersBloc>(area, ImRepository::instance(), AreaMemberDataProvider::instance(),
                                                 std::move(polling));
    }

    QStringList offsets() const
    {
        QStringList found;
        for (const RecordedRequest &request : requestsTo("/area/v2/members")) {
            found << request.query.queryItemValue("offset", QUrl::FullyDecoded);
        }
        return found;
    }

    static void push(const QString &area)
    {
        auto changed = std::make_shared<StAreaPrivilegeChanged>();
        changed->area = area;
        Q_EMIT ImRepository::instance().streams().areaEvent(changed);
    }

    bool minimized = false;
    bool shown = true;
    bool onAreaPage = true;
};

TEST_F(AreaMembersBlocTest, TheFirstPageLoadsOnlineMembersFirstWithTheCounts)
{
    auto bloc = make();
    bloc->add(AreaMemberScrollMappingPage{{0}});
    ASSERT_TRUE(waitFor([&] { return !bloc->state().members.isEmpty(); }));
    const AreaMemberState &state = bloc->state();
    // 10001 holds the only session: online; then by level.
    ASSERT_EQ(state.members.size(), 4);
    EXPECT_EQ(state.members[0], (Member{"10001", 16, true}));
    EXPECT_EQ(state.members[1], (Member{"10003", 4, false}));
    EXPECT_EQ(state.members[2], (Member{"10002", 2, false}));
    EXPECT_EQ(state.members[3], (Member{"10016", 1, false}));
    EXPECT_EQ(state.userCount, 4);
    EXPECT_EQ(state.onlineCount, 1);
    EXPECT_EQ(state.offlineCount, 3);
    EXPECT_EQ(state.pages, QList<int>({0}));
    EXPECT_EQ(state.getMemberWithoutDomain(), QStringList({"10003", "10002", "10016"})) << "never the owner";
    EXPECT_EQ(offsets(), QStringList({"0-49"}));
}

TEST_F(AreaMembersBlocTest, ATickFetchesOnlyWhenShownNotMinimisedOnTheAreaPageAndTwoSecondsOn)
{
    struct Case {
        const char *name;
        bool shown;
        bool minimized;
        bool onAreaPage;
        bool fetches;
    };
    const QList<Case> cases{
        {"shown", true, false, true, true},
        {"panel hidden", false, false, true, false},
        {"window minimised", true, true, true, false},
        {"another route", true, false, false, false},
    };
    for (const Case &c : cases) {
        auto bloc = make();
        shown = c.shown;
        minimized = c.minimized;
        onAreaPage = c.onAreaPage;
        const int before = int(offsets().size());
        bloc->tick();
        // The fetch is added inside the tick, so a holder that fetches is busy at once.
        EXPECT_EQ(bloc->isBusy(), c.fetches) << c.name;
        ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); })) << c.name;
        EXPECT_EQ(int(offsets().size()) - before, c.fetches ? 1 : 0) << c.name;
        if (c.fetches) {
            // Right after a successful fetch the next tick waits for the gap.
            bloc->tick();
            EXPECT_FALSE(bloc->isBusy()) << c.name << ": within two seconds of the last fetch";
        }
        bloc->closeHolder();
    }
}

TEST_F(AreaMembersBlocTest, TheTimerRefreshesTheHeldPagesAndAFailingCheckIsReportedOnceAndPassed)
{
    auto bloc = make();
    bloc->add(AreaMemberScrollMappingPage{{2, 3}});
    ASSERT_TRUE(waitFor([&] { return bloc->state().pages == QList<int>({2, 3}); }));
    AreaMembersBloc::Polling throwing{
        .windowMinimized = []() -> bool { throw std::runtime_error("no window"); },
        .panelShown = [] { return true; },
        .onAreaPage = [] { return true; },
    };
    bloc = std::make_unique<AreaMembersBloc>("20001", ImRepository::instance(), AreaMemberDataProvider::instance(),
                                             throwing);
    bloc->add(AreaMemberScrollMappingPage{{2, 3}});
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    bloc->start();
    EXPECT_TRUE(bloc->isPolling());
    ASSERT_TRUE(waitFor([&] { return offsets().count("100-149,150-199") >= 4; }));
    EXPECT_EQ(m_recorded.failures.size(), 1) << m_reportLabels.join('\n').toStdString();

    bloc->closeHolder();
    EXPECT_FALSE(bloc->isPolling());
    const int after = int(offsets().size());
    bloc->tick(); // a tick after closing does nothing
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(int(offsets().size()), after);
}

TEST_F(AreaMembersBlocTest, APrivilegePushForThisAreaRefetchesWhateverThePanelAndOneForAnotherDoesNot)
{
    shown = false;
    auto bloc = make();
    bloc->start();
    push("20002");
    ASSERT_TRUE(flushPosted());
    EXPECT_FALSE(bloc->isBusy());
    EXPECT_TRUE(offsets().isEmpty());
    push("20001");
    EXPECT_TRUE(bloc->isBusy());
    ASSERT_TRUE(waitFor([&] { return bloc->state().userCount == 4; }));
    EXPECT_EQ(offsets(), QStringList({"0-49"}));
    bloc->closeHolder();
    push("20001");
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(offsets().size(), 1) << "closed: no more subscriptions";
}

TEST_F(AreaMembersBlocTest, AnUnchangedRefetchEmitsNothingAndAFailedOneKeepsTheState)
{
    auto bloc = make();
    bloc->fetchMembersAgain();
    ASSERT_TRUE(waitFor([&] { return bloc->state().userCount == 4; }));
    int changes = 0;
    QObject::connect(bloc.get(), &bloc::BlocBase::stateChanged, &m_context, [&] { ++changes; });
    bloc->fetchMembersAgain();
    ASSERT_TRUE(waitFor([&] { return offsets().size() == 2 && !bloc->isBusy(); }));
    EXPECT_EQ(changes, 0);

    fake_service::setAreaMemberLevel(m_service, "20001", "10002", 4);
    bloc->fetchMembersAgain();
    ASSERT_TRUE(waitFor([&] { return changes == 1; }));
    EXPECT_EQ(bloc->state().members[1], (Member{"10002", 4, false})) << "level 4 now, before 10003 by join order";

    const AreaMemberState before = bloc->state();
    answer("GET", "/area/v2/members", nullptr, false);
    bloc->fetchMembersAgain();
    ASSERT_TRUE(waitFor([&] { return offsets().size() == 4 && !bloc->isBusy(); }));
    EXPECT_EQ(bloc->state(), before);
    EXPECT_EQ(changes, 1);

    // Counts below zero read zero; entries without a text person are skipped.
    answer("GET", "/area/v2/members",
           Json{{"members", Json::array({Json::array({Json{{"person", "10001"}, {"level", 16}, {"online", true}},
                                                      Json{{"person", 7}}, Json{{"level", 2}}})})},
                {"userCount", -3}, {"onlineCount", -1}, {"offlineCount", 2}});
    bloc->fetchMembersAgain();
    ASSERT_TRUE(waitFor([&] { return bloc->state().members.size() == 1; }));
    EXPECT_EQ(bloc->state().userCount, 0);
    EXPECT_EQ(bloc->state().onlineCount, 0);
    EXPECT_EQ(bloc->state().offlineCount, 2);
}

TEST_F(AreaMembersBlocTest, ActivatingAnotherAreaClosesTheOldHolderAndTheNewOneStartsAtPageZero)
{
    AreaBlocCache &cache = AreaBlocCache::instance();
    installAreaMembersFactory(SessionContext::application(), nullptr);
    cache.setAreaFactory([](const QString &) { return nullptr; });
    auto first = std::dynamic_pointer_cast<AreaMembersBloc>(cache.activateMainAreaBloc("20001").second);
    ASSERT_TRUE(first);
    first->add(AreaMemberScrollMappingPage{{1}});
    ASSERT_TRUE(waitFor([&] { return !first->isBusy(); }));
    EXPECT_TRUE(first->isPolling());
    auto again = std::dynamic_pointer_cast<AreaMembersBloc>(cache.activateMainAreaBloc("20001").second);
    EXPECT_EQ(again, first) << "the same area keeps its holder";
    auto second = std::dynamic_pointer_cast<AreaMembersBloc>(cache.activateMainAreaBloc("20002").second);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->isClosed());
    EXPECT_FALSE(first->isPolling());
    EXPECT_EQ(second->areaId(), "20002");
    EXPECT_EQ(second->state().pages, QList<int>({0}));
    cache.cleanAreaBlocCache();
    EXPECT_TRUE(second->isClosed());
}

TEST(AreaMemberPages, OffsetsMapToTheTopRowsPageAndTheNextOnePastItsTenthRow)
{
    struct Case {
        double offset;
        double rowHeight;
        QList<int> pages;
    };
    const QList<Case> cases{
        {0, 46, {0}},         {460, 46, {0, 1}},  {2300, 46, {1}},     {2760, 46, {1, 2}},
        {414, 46, {0}},       {459, 46, {0, 1}},  {480, 48, {0, 1}},   {-200, 46, {0}},
        {1e300, 46, {21474836, 21474837}},        {std::nan(""), 46, {0}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(memberPagesForOffset(c.offset, c.rowHeight), c.pages) << c.offset << "/" << c.rowHeight;
    }
}

} // namespace
