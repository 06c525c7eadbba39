#include "logic/bloc/discover/discover_bloc.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "service/account/auth_data_provider.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace zeph;
using fake_service::Json;
using fake_service::RecordedRequest;
using fake_service::Reply;
using namespace std::chrono_literals;

const QString kBanner = QStringLiteral("/v1/discovery/banner");
const QString kRecommend = QStringLiteral("/v1/discovery/recommend");
const QString kPublic = QStringLiteral("/v1/discovery/public");
const QString kSearch = QStringLiteral("/v1/discovery/search");

Json entries(std::initializer_list<const char *> ids)
{
    Json list = Json::array();
    for (const char *id : ids) {
        list.push_back(Json{{"area", id}, {"name", std::string("域") + id}, {"code", std::string("C") + id},
                            {"livingPersonNum", 7}});
    }
    return list;
}

QStringList areasOf(const QList<DiscoverListItem> &list)
{
    QStringList ids;
    for (const DiscoverListItem &item : list) {
        ids.append(item.area);
    }
    return ids;
}

class DiscoverBlocTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_service.listen());
        http_api::ApiBase::setApiBaseUrl(m_service.httpUrl().toString(QUrl::StripTrailingSlash));
        AuthDataProvider::instance().setup("10001", "sig-10001");
        answer(QStringLiteral("GET"), kBanner, entries({"b1", "b2"}));
        answer(QStringLiteral("GET"), kRecommend, entries({"r1"}));
        answer(QStringLiteral("GET"), kPublic, entries({"p1", "p2"}));
        // A search finds one area named after the keyword; "none" finds nothing.
        m_service.route(QStringLiteral("POST"), kSearch, [](const RecordedRequest &r) {
            const std::string keyword = r.json().value("keyword", std::string());
            Json found = keyword == "none" ? Json::array() : entries({keyword.c_str()});
            Reply reply = Reply::json(fake_service::envelope(found));
            reply.delayMs = keyword == "slow" ? 150 : 0;
            return reply;
        });
        QObject::connect(&m_bloc, &bloc::BlocBase::stateChanged, &m_bloc, [this] { ++m_published; });
    }
    void TearDown() override
    {
        m_bloc.close();
        AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }
    void answer(const QString &method, const QString &path, const Json &data, bool status = true)
    {
        m_service.route(method, path, [data, status](const RecordedRequest &) {
            return Reply::json(fake_service::envelope(data, status));
        });
    }
    [[nodiscard]] int count(const QString &path) const
    {
        int n = 0;
        for (const auto &request : m_service.requests()) {
            n += request.path == path ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] QStringList searchedKeywords() const
    {
        QStringList keywords;
        for (const auto &request : m_service.requests()) {
            if (request.path == kSearch) {
                keywords.append(QString::fromStdString(request.json().value("keyword", std::string())));
            }
        }
        return keywords;
    }
    // Waits until the holder and its search pause are done.
    [[nodiscard]] bool settled()
    {
        return test_support::waitFor([&] { return !m_bloc.isBusy() && !m_bloc.isSearchPending(); });
    }
    void fetchList()
    {
        const int before = count(kPublic);
        m_bloc.add(DiscoverEventAllListFetch{});
        ASSERT_TRUE(test_support::waitFor([&] { return count(kPublic) > before && !m_bloc.isBusy(); }));
    }

    timing::ScopedTimeScale m_scale{0.05};
    fake_service::FakeService m_service;
    DiscoverBloc m_bloc{AuthDataProvider::instance()};
    int m_published = 0;
};

TEST_F(DiscoverBlocTest, InitializeFetchesBannersThenRecommendedFollowedByPublic)
{
    m_bloc.add(DiscoverEventInitialize{});
    ASSERT_TRUE(settled());
    EXPECT_EQ(areasOf(m_bloc.state().bannerList), (QStringList{"b1", "b2"}));
    EXPECT_EQ(areasOf(m_bloc.state().allList), (QStringList{"r1", "p1", "p2"}));
    EXPECT_FALSE(m_bloc.state().allListNoRet);
    EXPECT_EQ(m_bloc.state().allList[0].code, QStringLiteral("Cr1"));
    EXPECT_EQ(m_service.requests().first().path, kBanner);
    // The list asks with its page size and page.
    const auto request = m_service.lastRequest(kRecommend);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->query.queryItemValue(QStringLiteral("size")), QStringLiteral("100"));
}

TEST_F(DiscoverBlocTest, ListFetchByAnswers)
{
    struct Case {
        const char *name;
        std::optional<Json> recommended; // none: the call fails
        std::optional<Json> open;
        QStringList expected;
        bool noRet;
    };
    const Case cases[] = {
        {"recommended empty, three public", Json::array(), entries({"p1", "p2", "p3"}), {"p1", "p2", "p3"}, false},
        {"both empty", Json::array(), Json::array(), {}, true},
        {"an area in both is listed twice", entries({"x"}), entries({"x"}), {"x", "x"}, false},
        {"failed recommended gives an empty part", std::nullopt, entries({"p1"}), {"p1"}, false},
        {"failed public gives an empty part", entries({"r1"}), std::nullopt, {"r1"}, false},
        {"recommended answer that is no list", Json{{"a", 1}}, entries({"p1"}), {"p1"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        answer(QStringLiteral("GET"), kRecommend, c.recommended.value_or(Json()), c.recommended.has_value());
        answer(QStringLiteral("GET"), kPublic, c.open.value_or(Json()), c.open.has_value());
        fetchList();
        EXPECT_EQ(areasOf(m_bloc.state().allList), c.expected);
        EXPECT_EQ(m_bloc.state().allListNoRet, c.noRet);
    }
}

TEST_F(DiscoverBlocTest, ASuccessfulPublicAnswerThatIsNoListKeepsTheList)
{
    fetchList();
    ASSERT_EQ(m_bloc.state().allList.size(), 3);
    const int published = m_published;
    answer(QStringLiteral("GET"), kRecommend, Json::array());
    answer(QStringLiteral("GET"), kPublic, Json{{"list", entries({"z"})}});
    fetchList();
    EXPECT_EQ(areasOf(m_bloc.state().allList), (QStringList{"r1", "p1", "p2"}));
    EXPECT_EQ(m_published, published);
}

TEST_F(DiscoverBlocTest, EntriesCompareByIdentitySoEveryFilledFetchPublishes)
{
    fetchList();
    const int afterFirst = m_published;
    fetchList();
    EXPECT_EQ(m_published, afterFirst + 1); // same entries, a new list

    answer(QStringLiteral("GET"), kRecommend, Json::array());
    answer(QStringLiteral("GET"), kPublic, Json::array());
    fetchList();
    const int afterEmpty = m_published;
    fetchList();
    EXPECT_EQ(m_published, afterEmpty); // empty replacing empty
    EXPECT_TRUE(m_bloc.state().allListNoRet);

    // Copies share their entries, so they stay equal.
    const DiscoverState state = m_bloc.state();
    EXPECT_EQ(state.copyWith({}), state);
}

TEST_F(DiscoverBlocTest, TypingQuicklySearchesTheLastTextOnceAfterThePause)
{
    for (const char *text : {"a", "ab", "abc"}) {
        m_bloc.add(DiscoverEventSearchList{QString::fromLatin1(text)});
    }
    EXPECT_TRUE(m_bloc.isSearchPending());
    EXPECT_TRUE(searchedKeywords().isEmpty());
    ASSERT_TRUE(settled());
    EXPECT_EQ(searchedKeywords(), QStringList{"abc"});
    EXPECT_TRUE(m_bloc.state().isOnSearch);
    EXPECT_FALSE(m_bloc.state().isSearching);
    EXPECT_EQ(m_bloc.state().currentKeyWord, QStringLiteral("abc"));
    EXPECT_EQ(areasOf(m_bloc.state().searchList), QStringList{"abc"});
}

TEST_F(DiscoverBlocTest, SearchOutcomesByKeyword)
{
    struct Case {
        QString keyword;
        bool requested;
        bool onSearch;
        bool noRet;
    };
    const Case cases[] = {
        {QStringLiteral("测试"), true, true, false},
        {QStringLiteral("none"), true, true, true},
        // Blanks are searched as they are and keep the search mode.
        {QStringLiteral("  "), true, true, false},
        // Clearing the field leaves the search mode without a request.
        {QString(), false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyword.toStdString());
        const int before = count(kSearch);
        m_bloc.add(DiscoverEventSearchList{c.keyword});
        ASSERT_TRUE(settled());
        EXPECT_EQ(count(kSearch), before + (c.requested ? 1 : 0));
        EXPECT_EQ(m_bloc.state().isOnSearch, c.onSearch);
        EXPECT_EQ(m_bloc.state().searchNoRet, c.noRet);
        EXPECT_EQ(m_bloc.state().searchList.isEmpty(), c.noRet);
        if (c.requested) {
            EXPECT_EQ(searchedKeywords().last(), c.keyword);
        }
    }
}

TEST_F(DiscoverBlocTest, AnOlderSearchAnsweringLateIsDropped)
{
    m_bloc.add(DiscoverEventOnSearchAction{QStringLiteral("slow")});
    m_bloc.add(DiscoverEventOnSearchAction{QStringLiteral("fast")});
    ASSERT_TRUE(settled());
    EXPECT_EQ(searchedKeywords(), (QStringList{"slow", "fast"}));
    EXPECT_EQ(areasOf(m_bloc.state().searchList), QStringList{"fast"});
    EXPECT_EQ(m_bloc.state().currentKeyWord, QStringLiteral("fast"));
    EXPECT_FALSE(m_bloc.state().isSearching);
}

TEST_F(DiscoverBlocTest, AListFetchEndsTheSearchModeAndAQuitFetchesAgain)
{
    m_bloc.add(DiscoverEventOnSearchAction{QStringLiteral("abc")});
    ASSERT_TRUE(settled());
    ASSERT_TRUE(m_bloc.state().isOnSearch);
    const int before = count(kRecommend);
    m_bloc.add(DiscoverEventQuitArea{});
    ASSERT_TRUE(test_support::waitFor([&] { return !m_bloc.state().isOnSearch; }));
    EXPECT_EQ(count(kRecommend), before + 1);
    EXPECT_EQ(count(kBanner), 0);
}

TEST_F(DiscoverBlocTest, FocusIsKeptAndClosingStopsAPendingSearch)
{
    m_bloc.add(DiscoverEventOnFocus{true});
    EXPECT_TRUE(m_bloc.state().isOnFocus);
    m_bloc.add(DiscoverEventOnFocus{false});
    EXPECT_FALSE(m_bloc.state().isOnFocus);

    m_bloc.add(DiscoverEventSearchList{QStringLiteral("abc")});
    ASSERT_TRUE(m_bloc.isSearchPending());
    m_bloc.close();
    EXPECT_FALSE(m_bloc.isSearchPending());
    // A search pause of at least twice the delay passes without a request.
    test_support::processEventsFor(timing::scaled(DiscoverBloc::kSearchDelay) * 4);
    EXPECT_EQ(count(kSearch), 0);
}

} // namespace
