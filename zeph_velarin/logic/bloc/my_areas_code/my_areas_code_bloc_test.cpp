#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"

#include "data/data/provider_test_support.h"
#include "service/account/auth_data_provider.h"

using namespace provider_test;
using namespace std::chrono_literals;

namespace {

class MyAreasCodeBlocTest : public ProviderTest {
protected:
    MyAreasCodeBlocTest() : ProviderTest(ProviderTestOptions{.timeScale = 0.01}) {}
    zeph::AuthDataProvider &auth() { return zeph::AuthDataProvider::instance(); }

    template <class T>
    T run(QCoro::Task<T> task)
    {
        std::optional<T> result;
        QCoro::connect(std::move(task), &m_context, [&](T value) { result = value; });
        EXPECT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
        return result.value_or(T{});
    }

    QObject m_context;
};

TEST_F(MyAreasCodeBlocTest, OnlySixAndNineCharacterCodesAreLookedUp)
{
    struct Case {
        const char *code;
        bool requested;
        const char *foundName; // "" for not found
    };
    // The service knows "210010" (6) and "210020001" (9), areas 10001 has not joined.
    const Case cases[] = {{"12345", false, ""},  {"2100101", false, ""}, {"21001000", false, ""},
                          {"210010", true, "开黑小队"}, {"210020001", true, "桌游之夜"}, {"999999", true, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        zeph::MyAreasCodeBloc codes(auth());
        QList<zeph::MyAreasCodeState> states;
        QObject::connect(&codes, &zeph::MyAreasCodeBloc::stateChanged, &m_context, [&] { states.append(codes.state()); });
        const qsizetype before = requestsTo("/area/v1/find").size();
        codes.add(zeph::MyAreaCodeFindById{c.code});
        ASSERT_TRUE(test_support::waitFor([&] { return codes.state().isCodeSearching; }));
        EXPECT_EQ(requestsTo("/area/v1/find").size() - before, c.requested ? 1 : 0);
        // Every lookup publishes the searching state, then the result.
        ASSERT_EQ(states.size(), 2);
        EXPECT_TRUE(states[0].findingMyAreasLoading && states[0].showsSearching());
        EXPECT_FALSE(codes.state().findingMyAreasLoading);
        const zeph::AreaVisitedItemPtr shown = codes.state().shownArea();
        EXPECT_EQ(shown ? shown->name : QString(), QString::fromUtf8(c.foundName));
        EXPECT_EQ(codes.state().showsNotFound(), !shown);
    }
}

TEST_F(MyAreasCodeBlocTest, AnAnswerLackingATextFieldIsNotFoundAndAFindAgainIsANewResult)
{
    m_service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [](const RecordedRequest &r) {
        const QString code = r.query.queryItemValue(QStringLiteral("code"));
        Json area{{"id", "21001"}, {"name", "开黑小队"}, {"avatar", ""}, {"banner", ""}};
        if (code == "111111") {
            area["banner"] = 3;
        } else if (code == "222222") {
            area.erase("avatar");
        }
        return Reply::json(fake_service::envelope(area, false)); // the status is not examined
    });
    zeph::MyAreasCodeBloc codes(auth());
    for (const char *broken : {"111111", "222222"}) {
        codes.add(zeph::MyAreaCodeFindById{broken});
        ASSERT_TRUE(test_support::waitFor([&] { return !codes.isBusy(); }));
        EXPECT_TRUE(codes.state().showsNotFound()) << broken;
    }
    codes.add(zeph::MyAreaCodeFindById{"333333"});
    ASSERT_TRUE(test_support::waitFor([&] { return codes.state().areaFindItem != nullptr; }));
    const zeph::AreaVisitedItemPtr first = codes.state().areaFindItem;
    codes.add(zeph::MyAreaCodeFindById{"333333"});
    ASSERT_TRUE(test_support::waitFor([&] { return !codes.isBusy() && codes.state().areaFindItem != first; }));
    EXPECT_EQ(codes.state().areaFindItem->id, "21001");
}

TEST_F(MyAreasCodeBlocTest, ClearingHidesTheResultButKeepsARunningLookupsIndicator)
{
    m_service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(Json{{"id", "21001"}, {"name", "开黑小队"}, {"avatar", ""}, {"banner", ""}}));
        reply.delayMs = 200;
        return reply;
    });
    zeph::MyAreasCodeBloc codes(auth());
    codes.add(zeph::MyAreaCodeFindById{"210010"});
    codes.add(zeph::MyAreaCodeFindById{""});
    EXPECT_EQ(codes.state().areaSearchCode, QString());
    EXPECT_FALSE(codes.state().isCodeSearching);
    EXPECT_TRUE(codes.state().findingMyAreasLoading) << "the lookup still runs";
    ASSERT_TRUE(test_support::waitFor([&] { return !codes.state().findingMyAreasLoading; }));
    EXPECT_FALSE(codes.state().shownArea()) << "a cleared field shows no late result";
    EXPECT_FALSE(codes.state().showsNotFound());
}

TEST_F(MyAreasCodeBlocTest, TheLatestLookupWins)
{
    m_service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [](const RecordedRequest &r) {
        const QString code = r.query.queryItemValue(QStringLiteral("code"));
        Reply reply = Reply::json(fake_service::envelope(
            code == "999999" ? Json(nullptr) : Json{{"id", "20001"}, {"name", "测试区域"}, {"avatar", ""}, {"banner", ""}}));
        if (code == "200010") {
            reply.delayMs = 300;
        }
        return reply;
    });
    zeph::MyAreasCodeBloc codes(auth());
    codes.add(zeph::MyAreaCodeFindById{"200010"});
    codes.add(zeph::MyAreaCodeFindById{"999999"});
    ASSERT_TRUE(test_support::waitFor([&] { return requestsTo("/area/v1/find").size() == 2 && codes.state().isCodeSearching; }));
    ASSERT_TRUE(test_support::waitFor([&] { return !codes.isBusy(); })); // the late answer is in
    EXPECT_EQ(codes.state().areaSearchCode, "999999");
    EXPECT_FALSE(codes.state().areaFindItem);
}

TEST_F(MyAreasCodeBlocTest, JoiningEntersFirstAndAFailedEnterSendsNoJoin)
{
    signIn(QStringLiteral("10003"));
    zeph::MyAreasCodeBloc codes(auth());
    EXPECT_TRUE(run(codes.onMyAreasCodeJoinArea(QStringLiteral("21001"))));
    EXPECT_EQ(requestsTo("/area/v1/join").size(), 1);

    answer(QStringLiteral("POST"), QStringLiteral("/client/v1/area/v1/join"), false, false);
    EXPECT_FALSE(run(codes.onMyAreasCodeJoinArea(QStringLiteral("20003"))));

    answer(QStringLiteral("PATCH"), QStringLiteral("/client/v1/area/v1/enter"), nullptr, false);
    const qsizetype joins = requestsTo("/area/v1/join").size();
    EXPECT_FALSE(run(codes.onMyAreasCodeJoinArea(QStringLiteral("20004"))));
    EXPECT_EQ(requestsTo("/area/v1/join").size(), joins);
}

} // namespace
