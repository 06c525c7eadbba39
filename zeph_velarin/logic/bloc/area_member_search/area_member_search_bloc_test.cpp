#include "logic/bloc/area_member_search/area_member_search_bloc.h"

#include "data/data/provider_test_support.h"

using namespace zeph;
using namespace provider_test;
using test_support::flushPosted;
using test_support::processEventsFor;
using test_support::waitFor;

namespace {

class AreaMemberSearchTest : public ProviderTest {
protected:
    AreaMemberSearchTest()
        : ProviderTest(ProviderTestOptions{.timeScale = 0.05})
    {
    }

    QStringList searches() const
    {
        QStringList found;
        for (const RecordedRequest &request : requestsTo("/area/v2/searchMembers")) {
            found << request.query.queryItemValue("memberName", QUrl::FullyDecoded) + "@" + request.query.queryItemValue("offset", QUrl::FullyDecoded);
        }
        return found;
    }

    AreaMemberSearchBloc m_bloc{"20001", AreaMemberDataProvider::instance()};
};

TEST_F(AreaMemberSearchTest, QuickKeystrokesGiveOneSearchForTheWholeKeywordAndAClearedOneNone)
{
    m_bloc.add(AreaSearchBarActive{true});
    for (const char *typed : {"好", "好友", "好友甲", " 好友甲 "}) {
        m_bloc.add(AreaMemberSearchKeywordChanged{typed});
    }
    EXPECT_EQ(m_bloc.state().searchText, "好友甲") << "trimmed";
    EXPECT_TRUE(m_bloc.state().searchBarActive);
    ASSERT_TRUE(waitFor([&] { return !m_bloc.state().memberList.isEmpty() && !m_bloc.state().isPending; }));
    EXPECT_EQ(searches(), QStringList({"好友甲@0-49"}));
    ASSERT_EQ(m_bloc.state().memberList.size(), 1);
    EXPECT_EQ(m_bloc.state().memberList[0].person, "10002");
    EXPECT_EQ(m_bloc.state().userCount, 1);

    // The fresh result list reports the page it shows: nothing more is asked.
    m_bloc.add(AreaSearchScrollMappingPage{{0}});
    ASSERT_TRUE(flushPosted());
    EXPECT_EQ(searches().size(), 1);

    // Typed and cleared within the debounce: no search, the last results stay.
    m_bloc.add(AreaMemberSearchKeywordChanged{"路"});
    m_bloc.add(AreaMemberSearchKeywordChanged{""});
    EXPECT_FALSE(m_bloc.isDebouncing());
    processEventsFor(timing::scaled(AreaMemberSearchBloc::kDebounce) * 3); // waits out the debounce window
    EXPECT_EQ(searches().size(), 1);
    EXPECT_EQ(m_bloc.state().memberList.size(), 1);
    EXPECT_FALSE(m_bloc.state().isSearching());
}

TEST_F(AreaMemberSearchTest, ScrolledResultsPageOnAndANewKeywordStartsAtTheTop)
{
    m_bloc.add(AreaMemberSearchKeywordChanged{"测试"});
    ASSERT_TRUE(waitFor([&] { return searches().size() == 1 && !m_bloc.state().isPending; }));
    m_bloc.add(AreaSearchScrollMappingPage{{0, 1}});
    ASSERT_TRUE(waitFor([&] { return m_bloc.state().renderPageIndex == QList<int>({0, 1}); }));
    EXPECT_EQ(searches().last(), "测试@0-49,50-99");
    m_bloc.add(AreaMemberSearchKeywordChanged{"路人"});
    ASSERT_TRUE(waitFor([&] { return searches().size() == 3 && !m_bloc.state().isPending; }));
    EXPECT_EQ(searches().last(), "路人@0-49");
    EXPECT_EQ(m_bloc.state().renderPageIndex, QList<int>({0}));
    EXPECT_EQ(m_bloc.state().memberList.size(), 2) << "路人乙 and 路人丙";
}

TEST_F(AreaMemberSearchTest, AFailedSearchClearsPendingAndKeepsTheLastResults)
{
    m_bloc.add(AreaMemberSearchKeywordChanged{"好友"});
    ASSERT_TRUE(waitFor([&] { return m_bloc.state().memberList.size() == 1 && !m_bloc.state().isPending; }));
    answer("GET", "/area/v2/searchMembers", nullptr, false);
    m_bloc.add(AreaMemberSearchKeywordChanged{"好友乙"});
    ASSERT_TRUE(waitFor([&] { return searches().size() == 2 && !m_bloc.isBusy() && !m_bloc.isDebouncing(); }));
    EXPECT_FALSE(m_bloc.state().isPending);
    EXPECT_EQ(m_bloc.state().memberList.size(), 1);
    m_bloc.add(AreaMemberSearchChangeAreaId{"20002"});
    EXPECT_EQ(m_bloc.state().areaId, "20002");
    m_bloc.add(AreaMemberSearchKeywordChanged{"x"});
    m_bloc.close();
    processEventsFor(timing::scaled(AreaMemberSearchBloc::kDebounce) * 3); // a closed holder's debounce never fires
    EXPECT_EQ(searches().size(), 2);
}

} // namespace
