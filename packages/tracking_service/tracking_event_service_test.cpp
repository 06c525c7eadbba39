#include "tracking_service/tracking_event_service.h"

#include "fake_service/fake_service.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using tracking_service::TrackingCommonParam;
using tracking_service::TrackingEventService;

namespace {

class TrackingEventServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_service.route("POST", "/event/push", [](const RecordedRequest &) { return Reply::json({{"ok", true}}); });
        ASSERT_TRUE(m_service.listen());
    }
    void TearDown() override { TrackingEventService::configure({}, {}); }

    FakeService m_service;
    TrackingCommonParam m_common{"u1", "DEV", "1.2.3", "1002003", "1700000000000"};
};

TEST_F(TrackingEventServiceTest, PostsEventWithDataAsTextAndHeadersInOrder)
{
    TrackingEventService::configure(m_service.httpUrl().toString(QUrl::StripTrailingSlash), "tok43");
    test_support::runTask(TrackingEventService::eventPush({{"area", "1"}}, "AREA_ACTIVE", m_common));

    const auto request = m_service.lastRequest("/event/push");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->json(), (json_qt::Json{{"event", "AREA_ACTIVE"}, {"data", "{\"area\":\"1\"}"}}));
    QStringList names;
    for (const auto &header : request->headers) {
        if (header.first.startsWith("Wendro-"))
            names.append(QString::fromLatin1(header.first));
    }
    EXPECT_EQ(names, (QStringList{"Wendro-Uid", "Wendro-Device", "Wendro-Version", "Wendro-VersionNo",
                                  "Wendro-OptTime", "Wendro-App-Id", "Wendro-Token"}));
    EXPECT_EQ(request->header("Wendro-App-Id"), "001");
    EXPECT_EQ(request->header("Wendro-Token"), "tok43");
}

TEST_F(TrackingEventServiceTest, EmptyBaseUrlSendsNothing)
{
    TrackingEventService::configure({}, "tok43");
    test_support::runTask(TrackingEventService::eventPush({{"area", "1"}}, "AREA_ACTIVE", m_common));
    // A second push, once configured, is the sentinel: it must be the only request.
    TrackingEventService::configure(m_service.httpUrl().toString(QUrl::StripTrailingSlash), "tok43");
    test_support::runTask(TrackingEventService::eventPush({{"area", "2"}}, "SENTINEL", m_common));
    ASSERT_TRUE(test_support::waitFor([&] { return !m_service.requests().isEmpty(); }));
    ASSERT_EQ(m_service.requests().size(), 1);
    EXPECT_EQ(m_service.requests().first().json().value("event", std::string()), "SENTINEL");
}

TEST_F(TrackingEventServiceTest, UnreachableHostFailsThePush)
{
    TrackingEventService::configure("http://127.0.0.1:1", "tok43");
    EXPECT_THROW(test_support::runTask(TrackingEventService::eventPush({}, "IM_ACTIVE", m_common)),
                 http_api::TransportError);
}

TEST(TrackingDefaults, BuildTokenIsFortyThreeLettersAndDigits)
{
    const QString token = TrackingEventService::defaultAccessToken();
    EXPECT_EQ(token.size(), 43);
    for (const QChar c : token)
        EXPECT_TRUE(c.isLetterOrNumber());
}

} // namespace
