#include "data/data/tracking/tracking_data_provider.h"

#include "data/data/provider_test_support.h"
#include "data/sdk/repository/im_repository.h"
#include "tracking_service/tracking_event_service.h"

using namespace provider_test;
using zeph::ChannelTypeDetail;
using zeph::TrackingDataProvider;

namespace {

class TrackingDataProviderTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_service.route("POST", "/event/push", [](const RecordedRequest &) { return Reply::json({{"ok", true}}); });
        setSwitches({{"ZEPH_DEV_ENABLED_LOCAL", "true"}, {"ZEPH_DEV_TRACKING_HTTP_BASE", m_base}});
        provider().resetForTest();
        provider().setSources({[](const QString &channel) -> std::optional<ChannelTypeDetail> {
                                   if (channel == "secret")
                                       return ChannelTypeDetail::privacyVoiceChannel;
                                   if (channel == "open")
                                       return ChannelTypeDetail::voiceChannel;
                                   return std::nullopt;
                               },
                               [](const QString &area) -> std::optional<bool> {
                                   if (area == "pub")
                                       return true;
                                   if (area == "priv")
                                       return false;
                                   return std::nullopt;
                               },
                               [this] { return m_now; }});
    }
    void TearDown() override
    {
        provider().resetForTest();
        tracking_service::TrackingEventService::configure({}, {});
        ProviderTest::TearDown();
    }
    static TrackingDataProvider &provider() { return TrackingDataProvider::instance(); }

    /// The events received so far: {"event", "data" decoded}.
    QList<Json> events() const
    {
        QList<Json> found;
        for (const auto &request : m_service.requests()) {
            if (request.path == "/event/push") {
                Json body = request.json();
                body["data"] = *json_qt::parse(QString::fromStdString(body["data"].get<std::string>()));
                found.append(body);
            }
        }
        return found;
    }
    bool settle(int expected)
    {
        const bool reached = test_support::waitFor([&] { return events().size() >= expected; }, std::chrono::seconds(2));
        // Pushes leave after a delay of their own: time passing is what shows there is no more.
        test_support::processEventsFor(std::chrono::milliseconds(60));
        return reached && events().size() == expected;
    }

    QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(10, 15));
};

TEST_F(TrackingDataProviderTest, TextActivityIsPostedAfterTheDelayWithChannelAndAreaFacts)
{
    provider().messageTracked("pub", "secret");
    provider().messageTracked("", "session-1"); // a direct chat: nothing
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(events().isEmpty()) << "sent before the delay";
    ASSERT_TRUE(settle(1));
    const Json event = events().first();
    EXPECT_EQ(event["event"], "IM_ACTIVE");
    EXPECT_EQ(json_qt::dump(event["data"]),
              R"({"area":"pub","isPublic":true,"channel":"secret","secret":true,"isGroupChat":true,"askRobot":false,"robotType":""})");
    const auto request = m_service.lastRequest("/event/push");
    EXPECT_EQ(request->header("Wendro-Uid"), "10001");
    EXPECT_FALSE(request->header("Wendro-Token").isEmpty());
}

TEST_F(TrackingDataProviderTest, MessagesReportedByTheEngineBecomeTextActivity)
{
    setSwitches({{"ZEPH_DEV_ENABLED_LOCAL", "true"}, {"ZEPH_DEV_TRACKING_HTTP_BASE", m_base}, {"ZEPH_DEV_ENABLED_MOCK_IM", "true"}});
    provider().resetForTest();
    zeph::TextMessage inArea;
    inArea.areaId = "a9";
    inArea.channelId = "c9";
    zeph::TextMessage direct;
    direct.channelId = "session";
    Q_EMIT zeph::ImRepository::instance().streams().messageTrackEvent(zeph::Message(direct));
    Q_EMIT zeph::ImRepository::instance().streams().messageTrackEvent(zeph::Message(inArea));
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(events()[0]["data"]["area"], "a9");
    EXPECT_EQ(events()[0]["data"]["isPublic"], false);
}

TEST_F(TrackingDataProviderTest, AreaMovesSendQuitThenEnterAndNothingForTheSameArea)
{
    provider().areaActiveTrack("pub", "pub");
    provider().areaActiveTrack("", "priv");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(json_qt::dump(events()[0]["data"]), R"({"area":"priv","optType":"ENTER","isPublic":false})");

    m_service.clearRequests();
    provider().areaActiveTrack("pub", "");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(json_qt::dump(events()[0]["data"]), R"({"area":"pub","optType":"QUIT","isPublic":true})");

    m_service.clearRequests();
    provider().areaActiveTrack("pub", "unknown");
    ASSERT_TRUE(settle(2));
    EXPECT_EQ(events()[0]["data"]["optType"], "QUIT");
    EXPECT_EQ(events()[1]["data"], (Json{{"area", "unknown"}, {"optType", "ENTER"}, {"isPublic", false}}));
}

TEST_F(TrackingDataProviderTest, VoiceActivityNeedsKnownChannelAndArea)
{
    provider().voiceActiveTrack("pub", "missing", true);
    provider().voiceActiveTrack("unknown", "open", true);
    provider().voiceActiveTrack("pub", "open", false);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(json_qt::dump(events()[0]["data"]),
              R"({"area":"pub","optType":"QUIT","channel":"open","eSport":false,"isPublic":true,"secret":false})");
}

TEST_F(TrackingDataProviderTest, StickersAreCountedPerHourAndSentOnce)
{
    provider().setTrackingInteractionSticker({"u2", "c1", "a1", {"s1", "s1", "s2"}});
    provider().setTrackingInteractionSticker({"u3", "c1", "a1", {"s1"}});
    const QString firstHour = TrackingDataProvider::hourStart(m_now);
    m_now = m_now.addSecs(3600);
    provider().setTrackingInteractionSticker({"u2", "c1", "a1", {"s1"}});

    test_support::runTask(provider().sendInteractionStickerTrack("", "a1"));
    EXPECT_EQ(provider().stickerBatch().size(), 3) << "an empty channel id keeps the batch";

    test_support::runTask(provider().sendInteractionStickerTrack("c1", "a1"));
    ASSERT_TRUE(settle(1));
    const Json data = events()[0]["data"];
    EXPECT_EQ(events()[0]["event"], "INTERACTION_STICKER");
    EXPECT_EQ(data["interactionStickers"],
              (Json::array({Json{{"id", "s1"}, {"startTime", firstHour}, {"counts", 3}},
                            Json{{"id", "s2"}, {"startTime", firstHour}, {"counts", 1}},
                            Json{{"id", "s1"}, {"startTime", TrackingDataProvider::hourStart(m_now)}, {"counts", 1}}})));
    EXPECT_TRUE(provider().stickerBatch().isEmpty());
    EXPECT_EQ(firstHour, QString::number(QDateTime(QDate(2026, 3, 1), QTime(10, 0)).toMSecsSinceEpoch()));
}

TEST_F(TrackingDataProviderTest, LocalModeWithoutTrackingBaseSendsNothing)
{
    setSwitches({{"ZEPH_DEV_ENABLED_LOCAL", "true"}});
    provider().resetForTest();
    EXPECT_TRUE(tracking_service::TrackingEventService::baseUrl().isEmpty());
    provider().areaActiveTrack("", "pub");
    // Without a base there is no channel a sentinel could travel: time passing is what is tested.
    test_support::processEventsFor(std::chrono::milliseconds(80));
    EXPECT_TRUE(m_service.requests().isEmpty());
}

} // namespace
