#include "data/data/voice/voice_channel_detail_provider.h"

#include "data/data/provider_test_support.h"
#include "data/data/tracking/tracking_data_provider.h"

using namespace provider_test;
using namespace zeph;

namespace {

VoiceChannelMember member(const QString &id, const QString &enterTime, RobotType type = RobotType::unknown)
{
    VoiceChannelMember m;
    m.id = id;
    m.isBot = type != RobotType::unknown;
    m.botType = type;
    m.enterTime = enterTime;
    return m;
}

QCoro::Task<> outcomeInto(QCoro::Task<bool> task, std::shared_ptr<std::optional<bool>> outcome)
{
    *outcome = co_await std::move(task);
}

class VoiceRoomDataTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        detail.resetForTest();
        TrackingDataProvider::instance().resetForTest();
        answer("POST", "/client/v1/interaction/v1/send", true);
        answer("POST", "/client/v1/friendship/v1/voiceStatistics", true);
        answer("POST", "/client/v1/friendship/v1/voiceDurationList",
               Json::array({Json{{"seconds", 30}}, Json{{"seconds", 90}}}));
    }
    void TearDown() override
    {
        detail.resetForTest();
        TrackingDataProvider::instance().resetForTest();
        ProviderTest::TearDown();
    }
    QList<Json> sends() const
    {
        QList<Json> found;
        for (const auto &request : m_service.requests())
            if (request.path == "/client/v1/interaction/v1/send")
                found.append(request.json());
        return found;
    }

    /// Runs the loop until the first participant has at least `seconds` counted.
    [[nodiscard]] bool waitForSeconds(qint64 seconds) const
    {
        return test_support::waitFor([&] { return !detail.sharedTimes().isEmpty() && detail.sharedTimes()[0].seconds >= seconds; });
    }

    VoiceChannelDetailProvider &detail = VoiceChannelDetailProvider::instance();
};

TEST_F(VoiceRoomDataTest, ThrowsAreBatchedPerTargetAndSentAfterThePause)
{
    detail.sendInteractionSticker("a1", "c1", "s1", "u2");
    detail.sendInteractionSticker("a1", "c1", "s2", "u3");
    detail.sendInteractionSticker("a1", "c1", "s3", "u2");
    detail.sendInteractionSticker("a1", "c1", "s1", "u2");
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_TRUE(sends().isEmpty());
    ASSERT_TRUE(test_support::waitFor([&] { return sends().size() == 2; }));
    EXPECT_EQ(sends()[0]["target"], "u2");
    EXPECT_EQ(sends()[0]["interactionStickerIds"], Json::array({"s1", "s3", "s1"}));
    EXPECT_EQ(sends()[1]["target"], "u3");
    ASSERT_TRUE(test_support::waitFor([] { return TrackingDataProvider::instance().stickerBatch().size() == 3; }));
    EXPECT_EQ(TrackingDataProvider::instance().stickerBatch()[0].second, 2) << "s1 thrown twice";
    EXPECT_TRUE(detail.outgoingBatch().isEmpty());
}

TEST_F(VoiceRoomDataTest, SharedSecondsAreCountedPerMinuteAndUploadedOnSwitch)
{
    timing::ScopedTimeScale fast(0.001); // a minute is 60 ms
    test_support::runTask(detail.setPersonAndLevelList({member("u1", "10"), member("u2", "20"), member("u3", "30")}));
    ASSERT_EQ(detail.personAndLevel().size(), 3);
    EXPECT_EQ(detail.personAndLevel()[1].secondsDuration, std::chrono::seconds(90));
    EXPECT_EQ(detail.personAndLevel()[2].secondsDuration, std::chrono::seconds(0)) << "a short reply gives zero";

    // Waited for, not timed: a busy machine can only count more minutes.
    detail.setPeriodic();
    ASSERT_TRUE(waitForSeconds(120));
    detail.removePeriodic();
    const qint64 counted = detail.sharedTimes()[0].seconds;
    ASSERT_EQ(detail.sharedTimes().size(), 3);
    EXPECT_EQ(counted % 60, 0) << "whole minutes";
    EXPECT_EQ(detail.sharedTimes()[2], (PersonAndTime{"u3", counted}));

    answer("POST", "/client/v1/friendship/v1/voiceStatistics", nullptr, false);
    test_support::runTask(detail.switchVoiceChannel("c2", "c1", "a1"));
    EXPECT_TRUE(detail.isCounting());
    ASSERT_EQ(detail.sharedTimes().size(), 3) << "a refused upload keeps the counts";
    // Counting went on in the new channel while the refused upload ran.
    const qint64 kept = detail.sharedTimes()[0].seconds;
    EXPECT_GE(kept, counted);

    answer("POST", "/client/v1/friendship/v1/voiceStatistics", true);
    test_support::runTask(detail.switchVoiceChannel("", "c2", "a1"));
    EXPECT_FALSE(detail.isCounting());
    EXPECT_TRUE(detail.sharedTimes().isEmpty());
    const Json sent = m_service.lastRequest("/client/v1/friendship/v1/voiceStatistics")->json();
    EXPECT_EQ(json_qt::dump(sent["data"][0]), QStringLiteral(R"({"uid":"u1","seconds":%1})").arg(kept));
}

TEST_F(VoiceRoomDataTest, OverlappingUploadsNeverSendTheSameSecondsTwice)
{
    timing::ScopedTimeScale fast(0.001);
    test_support::runTask(detail.setPersonAndLevelList({member("u1", "10"), member("u2", "20")}));
    detail.setPeriodic();
    ASSERT_TRUE(waitForSeconds(60));
    detail.removePeriodic();
    const QList<PersonAndTime> counted = detail.sharedTimes();

    // A slow server, so the second upload starts while the first is still on its way.
    const auto slowAnswer = [this](bool status) {
        m_service.route("POST", "/client/v1/friendship/v1/voiceStatistics", [status](const RecordedRequest &) {
            Reply reply = Reply::json(fake_service::envelope(status, status, status ? QString() : QStringLiteral("失败")));
            reply.delayMs = 400; // well inside the REST time-out, which never drops below 1 s
            return reply;
        });
    };
    slowAnswer(true);
    auto first = detail.upTeamUpSecond();
    auto second = detail.upTeamUpSecond();
    EXPECT_TRUE(test_support::runTask(std::move(first)));
    EXPECT_TRUE(test_support::runTask(std::move(second)));
    EXPECT_EQ(count("/client/v1/friendship/v1/voiceStatistics"), 1);
    const Json sent = m_service.lastRequest("/client/v1/friendship/v1/voiceStatistics")->json();
    ASSERT_EQ(sent["data"].size(), 2U);
    EXPECT_EQ(sent["data"][1]["seconds"], counted[1].seconds);
    EXPECT_TRUE(detail.sharedTimes().isEmpty());

    // A failed upload puts its seconds back, in front of and added to those counted meanwhile.
    detail.setPeriodic();
    ASSERT_TRUE(waitForSeconds(60));
    detail.removePeriodic();
    const QList<PersonAndTime> before = detail.sharedTimes();
    slowAnswer(false);
    auto refused = std::make_shared<std::optional<bool>>();
    auto upload = detail.upTeamUpSecond();
    auto driver = outcomeInto(std::move(upload), refused);
    EXPECT_TRUE(detail.sharedTimes().isEmpty()) << "taken out while the upload runs";
    detail.setPeriodic();
    ASSERT_TRUE(waitForSeconds(60));
    detail.removePeriodic();
    ASSERT_FALSE(refused->has_value()) << "the refusal came before a minute was counted";
    const qint64 meanwhile = detail.sharedTimes()[0].seconds;
    ASSERT_TRUE(test_support::waitFor([&] { return refused->has_value(); }));
    EXPECT_FALSE(**refused);
    ASSERT_EQ(detail.sharedTimes().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(detail.sharedTimes()[i], (PersonAndTime{before[i].uid, before[i].seconds + meanwhile}));
    }
}

TEST_F(VoiceRoomDataTest, ReceivedStickersAndCardOrder)
{
    answer("POST", "/client/v1/area/v1/channel/v1/voiceInteractionStickerList",
           Json{{"u1", Json::array({"a"})}, {"u2", Json::array({"x", 5})}});
    auto received = test_support::runTask(detail.voiceInteractionStickerList("c1", {"u1", "u2"}));
    EXPECT_EQ(received, (QList<PersonAndInteractionSticker>{{"u1", {"a"}}, {"u2", {"x"}}}));
    EXPECT_EQ(detail.addInteractionStickerList("u1", {"b", "c"}),
              (QList<PersonAndInteractionSticker>{{"u2", {"x"}}, {"u1", {"b", "c", "a"}}}));
    EXPECT_TRUE(test_support::runTask(detail.voiceInteractionStickerList("", {"u1"})).isEmpty());
    EXPECT_EQ(detail.addInteractionStickerList("u9", {"z"}).size(), 1) << "the empty channel emptied the list";

    QList<VoiceChannelCardItem> cards;
    for (const auto &m : {member("late", "300"), member("bot", "500", RobotType::clientMusic), member("early", "100")}) {
        VoiceChannelCardItem card;
        card.person = m.id;
        card.isBot = m.isBot;
        card.botType = m.botType;
        card.enterTimeString = m.enterTime;
        cards.append(card);
    }
    QStringList order;
    for (const auto &m : Sort::voiceDetailIconSort(cards))
        order.append(m.id);
    EXPECT_EQ(order, (QStringList{"bot", "early", "late"}));
}

TEST_F(VoiceRoomDataTest, StickerMediaIsDownloadedAndIncompleteListsReportedOnce)
{
    timing::ScopedTimeScale realTimeouts(1.0); // the 5 s download limit must not bite on a busy machine
    m_service.route("GET", "/media/{name}", [](const RecordedRequest &request) {
        if (request.pathArguments.value("name").startsWith("gone"))
            return Reply::withStatus(404);
        return Reply::text("media");
    });
    const auto sticker = [this](const QString &id, const QString &audio) {
        return Json{{"id", id},
                    {"originalInteractionSticker", m_base + "/media/" + id + "-o.png"},
                    {"dynamicInteractionSticker", m_base + "/media/" + id + "-d.webp"},
                    {"audioPath", m_base + "/media/" + audio},
                    {"content", "丢" + id},
                    {"duration", 1500}};
    };
    answer("GET", "/client/v1/interaction/v1/list",
           Json::array({sticker("s1", "s1.mp3"), sticker("s2", "gone.mp3"), Json{{"id", "s3"}}}));
    const auto stickers = test_support::runTask(detail.interactionStickerList());
    ASSERT_EQ(stickers.size(), 1);
    EXPECT_EQ(stickers[0].id, "s1");
    EXPECT_EQ(stickers[0].durationMs, 1500);
    EXPECT_TRUE(stickers[0].audio.endsWith(".mp3"));
    EXPECT_TRUE(stickers[0].originalImage.contains("/interaction_sticker_v0/"));
    // The failure names the three addresses, then what each gave.
    EXPECT_EQ(m_reportLabels.filter(m_base + "/media/s2-o.png," + m_base + "/media/s2-d.webp," + m_base + "/media/gone.mp3,").size(), 1)
        << m_reportLabels.join(" | ").toStdString();
    const qsizetype before = m_reportLabels.size();
    test_support::runTask(detail.interactionStickerList());
    EXPECT_EQ(m_reportLabels.size(), before) << "reported once a run";
}

} // namespace
