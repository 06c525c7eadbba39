#include "logic/bloc/add_friend/add_friend_request_bloc.h"

#include "data/data/provider_test_support.h"

using namespace zeph;
using namespace provider_test;
using fake_service::Reply;
using test_support::waitFor;

namespace {

const QString kFind = QStringLiteral("/client/v1/friendship/v1/find");

class AddFriendRequestBlocTest : public ProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        // "111111" answers late, "222222" at once, "999999999" is nobody.
        m_service.route(QStringLiteral("GET"), kFind, [](const fake_service::RecordedRequest &r) {
            const QString pid = r.query.queryItemValue(QStringLiteral("pid"));
            if (pid == QStringLiteral("111111") || pid == QStringLiteral("222222")) {
                const bool late = pid == QStringLiteral("111111");
                Reply reply = Reply::json(fake_service::envelope(
                    Json{{"uid", late ? "20001" : "20002"}, {"name", late ? "早到" : "晚到"}, {"avatar", ""}, {"online", true}}));
                reply.delayMs = late ? 150 : 0;
                return reply;
            }
            return Reply::json(fake_service::envelope(nullptr, false, QStringLiteral("用户不存在")));
        });
        m_bloc = std::make_unique<AddFriendRequestBloc>(SessionContext::application());
    }
    void TearDown() override
    {
        m_bloc.reset();
        ProviderTest::TearDown();
    }
    bool settled() { return waitFor([&] { return !m_bloc->isBusy() && !m_bloc->state().pending; }); }

    std::unique_ptr<AddFriendRequestBloc> m_bloc;
};

TEST_F(AddFriendRequestBlocTest, SubmittedTextsLookUpOnlyIdsOfSixOrNineCharacters)
{
    struct Case {
        const char *text;
        bool lookedUp;
        bool searching;
        bool found;
        const char *uid;
    };
    const Case cases[] = {
        {"", false, false, false, ""},
        {"   ", false, false, false, ""},
        {"12345", false, true, false, ""},
        {"1234567", false, true, false, ""},
        {" 222222 ", true, true, true, "20002"},
        {"999999999", true, true, false, ""},
    };
    for (const Case &c : cases) {
        const int before = count(kFind);
        m_bloc->add(AddFriendSearchRequestSubmitEvent{QString::fromUtf8(c.text)});
        ASSERT_TRUE(settled()) << c.text;
        const AddFriendRequestState &state = m_bloc->state();
        EXPECT_EQ(count(kFind), before + (c.lookedUp ? 1 : 0)) << c.text;
        EXPECT_EQ(state.searching, c.searching) << c.text;
        EXPECT_EQ(state.found, c.found) << c.text;
        EXPECT_EQ(state.resultUid, QString::fromLatin1(c.uid)) << c.text;
        EXPECT_EQ(state.user().has_value(), c.found) << c.text;
    }
    EXPECT_EQ(requestsTo(kFind).first().query.queryItemValue(QStringLiteral("pid")), QStringLiteral("222222")) << "trimmed";
    EXPECT_EQ(m_bloc->state().user(), std::nullopt);
}

TEST_F(AddFriendRequestBlocTest, FoundUserCarriesTheAnswersFields)
{
    m_bloc->add(AddFriendSearchKeywordChanged{QStringLiteral("222222")});
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("222222")});
    ASSERT_TRUE(settled());
    const auto user = m_bloc->state().user();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->uid, QStringLiteral("20002"));
    EXPECT_EQ(user->name, QStringLiteral("晚到"));
    EXPECT_EQ(user->online, true);
    EXPECT_EQ(user->status, UserAccountStatus::unknown);
    EXPECT_EQ(m_bloc->state().searchKeyword, QStringLiteral("222222"));
}

TEST_F(AddFriendRequestBlocTest, AnAnswerForAnOlderIdOrAfterClearingIsDropped)
{
    // The late answer for the first ID arrives after the second's: the row keeps the second.
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("111111")});
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("222222")});
    ASSERT_TRUE(waitFor([&] { return count(kFind) == 2 && !m_bloc->isBusy(); }));
    EXPECT_EQ(m_bloc->state().resultUid, QStringLiteral("20002"));
    EXPECT_FALSE(m_bloc->state().pending);

    // A short text after a lookup started shows "nothing matched" and drops that answer too.
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("111111")});
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("1111")});
    ASSERT_TRUE(waitFor([&] { return count(kFind) == 3 && !m_bloc->isBusy(); }));
    EXPECT_TRUE(m_bloc->state().searching);
    EXPECT_FALSE(m_bloc->state().found);
    EXPECT_TRUE(m_bloc->state().resultUid.isEmpty());

    // Clearing resets everything, and the lookup still in flight changes nothing afterwards.
    m_bloc->add(AddFriendSearchKeywordChanged{QStringLiteral("111111")});
    m_bloc->add(AddFriendSearchRequestSubmitEvent{QStringLiteral("111111")});
    m_bloc->add(AddFriendSearchResetEvent{});
    ASSERT_TRUE(waitFor([&] { return count(kFind) == 4 && !m_bloc->isBusy(); }));
    EXPECT_EQ(m_bloc->state(), AddFriendRequestState{});
    EXPECT_TRUE(m_bloc->state().resultUid.isEmpty());
}

} // namespace
