#include "logic/cubit/disturb/disturb_cubit.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_mock.h"
#include "data/socket/st_area_payloads.h"

#include "support/async_test.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>

using namespace zeph;
using namespace provider_test;
using test_support::runTask;

namespace {

class DisturbCubitTest : public ProviderTest {
protected:
    DisturbCubitTest()
        : ProviderTest(ProviderTestOptions{.mockEngine = true, .defaultRoutes = true})
    {
    }

    std::unique_ptr<DisturbCubit> makeCubit()
    {
        const SessionContext &session = SessionContext::application();
        return std::make_unique<DisturbCubit>(AuthDataProvider::instance(), &session.repository(), &AreaDataProvider::instance());
    }

    /// Appends raw elements to the user's list through the service's control.
    void seedExtra(const Json &elements)
    {
        QUrl url = m_service.httpUrl();
        url.setPath(QStringLiteral("/__fake/disturb/extra"));
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(
            m_network.post(request, json_qt::dumpBytes(Json{{"uid", "10001"}, {"elements", elements}})));
        ASSERT_TRUE(test_support::waitFor([&] { return reply->isFinished(); }));
        ASSERT_EQ(json_qt::parse(reply->readAll()).value_or(Json())["status"], true);
    }

    QNetworkAccessManager m_network;

    static QStringList keyOf(const DisturbCubit &cubit) { return cubit.state().equalityKey(); }
};

TEST_F(DisturbCubitTest, TheChoicesTableAsTheServerAndTheGettersSeeIt)
{
    auto cubit = makeCubit();
    runTask(cubit->init());
    EXPECT_TRUE(cubit->loaded());
    EXPECT_EQ(keyOf(*cubit), QStringList{});

    runTask(cubit->setChannelDisturb("20001", "c1", true));
    EXPECT_FALSE(cubit->state().isChannelDisturb("20001", "c1"));
    EXPECT_TRUE(cubit->state().isChannelDisturb("20001", "c2"));
    EXPECT_TRUE(cubit->state().isAreaDisturb("20001"));

    // An area mute hides its channels whatever they hold.
    runTask(cubit->setAreaDisturb("20002", true));
    runTask(cubit->setAreaDisturb("20001", true));
    EXPECT_FALSE(cubit->state().isChannelDisturb("20001", "c2"));
    // Muting twice keeps one entry, placed first.
    runTask(cubit->setAreaDisturb("20002", true));
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20002", "20001", "20001-(c1)"}));

    // Unmuting a channel of an area without an entry leaves an empty set for it.
    runTask(cubit->setChannelDisturb("20003", "x9", false));
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20002", "20001", "20001-(c1)", "20003-()"}));
    runTask(cubit->setAreaDisturb("20001", false));
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20002", "20001-(c1)", "20003-()"}));

    // The service kept every change: a fresh holder loads the same choices.
    auto reloaded = makeCubit();
    runTask(reloaded->init());
    EXPECT_FALSE(reloaded->state().isAreaDisturb("20002"));
    EXPECT_TRUE(reloaded->state().isAreaDisturb("20001"));
    EXPECT_FALSE(reloaded->state().isChannelDisturb("20001", "c1"));

    const QList<RecordedRequest> sent = requestsTo("/userNoticeSetting/channelDisturb");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].json(), (Json{{"area", "20001"}, {"channel", "c1"}, {"notDisturb", true}}));
    EXPECT_EQ(count("/person/v1/userNoticeSetting/noticeSetting"), 2) << "one load per holder";
}

TEST_F(DisturbCubitTest, MalformedElementsAreSkippedOneByOne)
{
    {
        auto first = makeCubit();
        runTask(first->init());
        runTask(first->setAreaDisturb("20005", true));
    }
    seedExtra(Json::array({Json{{"area", 20009}, {"notDisturb", true}, {"channels", Json::array({"z"})}},
                           Json{{"area", "20001"}, {"notDisturb", "true"}, {"channels", Json::array({"c1", 7, nullptr, "c2"})}},
                           Json("20004"), nullptr, Json{{"area", "20002"}, {"notDisturb", true}, {"channels", "c1"}},
                           Json{{"area", "20003"}, {"notDisturb", false}}}));
    auto cubit = makeCubit();
    runTask(cubit->init());
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20005", "20002", "20005-()", "20001-(c1 c2)"}));
    EXPECT_TRUE(cubit->state().isAreaDisturb("20001")) << "the text \"true\" mutes nothing";
    EXPECT_TRUE(cubit->state().isAreaDisturb("20009"));

    // Data that is not a list counts as loaded, without a change.
    answer("GET", "/person/v1/userNoticeSetting/noticeSetting", Json{{"area", "20001"}});
    auto other = makeCubit();
    runTask(other->init());
    EXPECT_TRUE(other->loaded());
    EXPECT_EQ(keyOf(*other), QStringList{});
}

TEST_F(DisturbCubitTest, AFailedLoadIsRetriedByTheNextSetterAndAFailedChangeMovesNothing)
{
    answer("GET", "/person/v1/userNoticeSetting/noticeSetting", nullptr, false);
    auto cubit = makeCubit();
    runTask(cubit->init());
    EXPECT_FALSE(cubit->loaded());

    answer("GET", "/person/v1/userNoticeSetting/noticeSetting", Json::array({Json{{"area", "20002"}, {"notDisturb", true}}}));
    answer("POST", "/person/v1/userNoticeSetting/areaDisturb", nullptr, false);
    runTask(cubit->setAreaDisturb("20001", true));
    EXPECT_TRUE(cubit->loaded());
    EXPECT_EQ(count("/person/v1/userNoticeSetting/noticeSetting"), 2);
    EXPECT_EQ(keyOf(*cubit), QStringList{"20002"}) << "the refused mute left the state as loaded";
}

TEST_F(DisturbCubitTest, ASetterDuringASlowLoadKeepsTheUsersChange)
{
    const Json listed = Json::array({Json{{"area", "20002"}, {"notDisturb", true}}});
    m_service.route("GET", "/person/v1/userNoticeSetting/noticeSetting", [listed](const RecordedRequest &) {
        Reply reply = Reply::json(fake_service::envelope(listed));
        reply.delayMs = 150; // the mute's answer would come first
        return reply;
    });
    auto cubit = makeCubit();
    auto loading = cubit->init(); // under way, not awaited
    runTask(cubit->setAreaDisturb("20001", true));
    runTask(std::move(loading));
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20001", "20002"}));
    EXPECT_EQ(count("/person/v1/userNoticeSetting/noticeSetting"), 1) << "the setter shared the load under way";
}

TEST_F(DisturbCubitTest, LeavingOrBeingRemovedForgetsTheAreaLocallyAndCloseUnsubscribes)
{
    auto cubit = makeCubit();
    runTask(cubit->init());
    runTask(cubit->setAreaDisturb("20001", true));
    runTask(cubit->setChannelDisturb("20001", "c1", true));
    runTask(cubit->setAreaDisturb("20002", true));
    runTask(cubit->setChannelDisturb("20002", "c7", true));
    const int posts = static_cast<int>(m_service.requests().size());

    Q_EMIT AreaDataProvider::instance().areaExited("20001");
    EXPECT_TRUE(cubit->state().isChannelDisturb("20001", "c1"));
    EXPECT_EQ(keyOf(*cubit), (QStringList{"20002", "20002-(c7)"}));

    auto kicked = std::make_shared<StAreaPersonKickOut>();
    kicked->area = "20002";
    Q_EMIT mock::IM::instance().areaEvent(kicked);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyOf(*cubit), QStringList{});
    EXPECT_EQ(m_service.requests().size(), posts) << "a reset calls no server";

    runTask(cubit->setAreaDisturb("20003", true));
    cubit->close();
    EXPECT_GT(cubit->subscriptions(), 0);
    Q_EMIT AreaDataProvider::instance().areaExited("20003");
    EXPECT_FALSE(cubit->state().isAreaDisturb("20003")) << "closed: no more resets";
}

TEST_F(DisturbCubitTest, TheRowAnnouncesChangesAndAnswersTheChannelQuery)
{
    DisturbRow row(AuthDataProvider::instance(), nullptr, nullptr, nullptr);
    int changes = 0;
    QObject::connect(&row, &DisturbHolder::changed, &m_context, [&] { ++changes; });
    DisturbHolder &holder = row;
    runTask(row.cubit().setChannelDisturb("20001", "c2", true));
    EXPECT_FALSE(holder.channelNotificationsAllowed("20001", "c2"));
    EXPECT_TRUE(holder.areaNotificationsAllowed("20001"));
    EXPECT_EQ(changes, 1);
    row.close();
}

} // namespace
