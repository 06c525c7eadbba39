#include "data/data/area_voice_member_data_key.h"
#include "data/data/voice_member_refresher.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace std::chrono_literals;
using zeph::AreaVoiceMemberDataKey;
using zeph::VoiceChannelMembers;
using zeph::VoiceMemberRefresher;

namespace {

// A clock whose time only moves when the test advances it; due callbacks run in time order.
class SimClock final : public zeph::ProviderClock {
public:
    struct Timer final : zeph::ClockTimer {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        ~Timer() override { stop(); }
        void stop() override { *alive = false; }
    };

    [[nodiscard]] qint64 nowMs() const override { return m_now; }
    void after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        m_due.emplace(std::make_pair(m_now + delay.count(), m_sequence++), std::move(callback));
    }
    std::unique_ptr<zeph::ClockTimer> every(std::chrono::milliseconds period, std::function<void()> callback) override
    {
        auto timer = std::make_unique<Timer>();
        schedule(period.count(), timer->alive, std::make_shared<std::function<void()>>(std::move(callback)));
        return timer;
    }
    void advance(std::chrono::milliseconds by) { advanceTo(m_now + by.count()); }
    /// Callbacks still due, stopped timers' last ones included: each is a wake-up to come.
    [[nodiscard]] size_t pending() const { return m_due.size(); }
    void advanceTo(qint64 until)
    {
        while (!m_due.empty() && m_due.begin()->first.first <= until) {
            auto node = m_due.extract(m_due.begin());
            m_now = node.key().first;
            node.mapped()();
        }
        m_now = until;
    }

private:
    void schedule(qint64 period, std::shared_ptr<bool> alive, std::shared_ptr<std::function<void()>> callback)
    {
        after(std::chrono::milliseconds(period), [this, period, alive, callback] {
            if (!*alive) {
                return;
            }
            (*callback)();
            if (*alive) {
                schedule(period, alive, callback);
            }
        });
    }

    qint64 m_now = 1'700'000'000'000;
    quint64 m_sequence = 0;
    std::map<std::pair<qint64, quint64>, std::function<void()>> m_due;
};

struct Call {
    qint64 at;
    QString key;
};

class RefresherTest : public testing::Test {
protected:
    RefresherTest()
    {
        VoiceMemberRefresher::Options options;
        options.clock = m_clock;
        options.fetch = [this](QString areaId, QString channelId) { return fetch(areaId, channelId); };
        options.reportOnce = [this](const QString &key, const QString &, const QString &hint) {
            if (!m_reportedKeys.contains(key)) {
                m_reportedKeys.insert(key);
                m_reports.append(hint);
            }
        };
        m_refresher = std::make_unique<VoiceMemberRefresher>(std::move(options));
        QObject::connect(m_refresher.get(), &VoiceMemberRefresher::published, [this](const VoiceChannelMembers &list) {
            m_published.append(AreaVoiceMemberDataKey{list.channelId, list.areaId}.toKey());
        });
    }

    ~RefresherTest() override
    {
        // Fetches still waiting on the simulated clock run out against a refresher that is gone,
        // so their coroutine frames end instead of staying suspended for ever.
        m_refresher.reset();
        m_clock->advance(std::chrono::hours(1));
    }

    QCoro::Task<std::optional<VoiceChannelMembers>> fetch(QString areaId, QString channelId)
    {
        const QString key = AreaVoiceMemberDataKey{channelId, areaId}.toKey();
        m_calls.append(Call{m_clock->nowMs(), key});
        co_await zeph::ClockDelay{*m_clock, m_latency};
        if (m_failing.contains(key)) {
            co_return std::nullopt;
        }
        zeph::VoiceChannelMember member;
        member.id = QStringLiteral("u-") + channelId;
        co_return VoiceChannelMembers{channelId, areaId, {member}};
    }

    // Fetch calls grouped by the time their batch started.
    [[nodiscard]] std::vector<QStringList> batches() const
    {
        std::vector<QStringList> grouped;
        qint64 last = -1;
        for (const auto &call : m_calls) {
            if (call.at != last) {
                grouped.emplace_back();
                last = call.at;
            }
            grouped.back().append(call.key);
        }
        return grouped;
    }

    std::shared_ptr<SimClock> m_clock = std::make_shared<SimClock>();
    std::unique_ptr<VoiceMemberRefresher> m_refresher;
    std::chrono::milliseconds m_latency{20};
    QList<Call> m_calls;
    QStringList m_published;
    QSet<QString> m_failing;
    QSet<QString> m_reportedKeys;
    QStringList m_reports;
};

TEST_F(RefresherTest, HundredTwentyChannelsGoOutInBatchesOfFiftyInQueueOrder)
{
    QStringList expected;
    for (int index = 0; index < 120; ++index) {
        m_refresher->request(QStringLiteral("a1"), QStringLiteral("c%1").arg(index));
        expected.append(QStringLiteral("a1_c%1").arg(index));
    }
    m_clock->advance(5s);

    const auto grouped = batches();
    ASSERT_EQ(grouped.size(), 3u) << m_calls.size() << " published " << m_published.size() << " running "
                                  << m_refresher->batchRunning() << " queued " << m_refresher->queuedCount();
    EXPECT_EQ(grouped[0], expected.mid(0, 50));
    EXPECT_EQ(grouped[1], expected.mid(50, 50));
    EXPECT_EQ(grouped[2], expected.mid(100));
    // Batches never overlap: each starts after the previous one published its last list.
    EXPECT_GE(m_calls[50].at - m_calls[0].at, m_latency.count() + 50 * 10);
    EXPECT_EQ(m_published, expected);
    EXPECT_EQ(m_refresher->queuedCount(), 0);
    EXPECT_TRUE(m_refresher->cached(QStringLiteral("a1"), QStringLiteral("c119")));
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(RefresherTest, MoreThanFiftyRequestsInASecondSlowTheTimerUntilAQuietSecond)
{
    // 51 requests for three channels within one second: counted, but collapsed into three keys.
    for (int index = 0; index < 51; ++index) {
        m_refresher->request(QStringLiteral("a1"), QStringLiteral("c%1").arg(index % 3));
        m_clock->advance(10ms);
    }
    m_clock->advance(600ms); // past the rate tick at 1 s
    EXPECT_EQ(m_refresher->interval(), 1000ms);
    const int callsBefore = int(m_calls.size());

    // While slow, a new request waits for the next 1 s tick instead of the next 100 ms.
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("late"));
    m_clock->advance(150ms);
    EXPECT_EQ(int(m_calls.size()), callsBefore);

    // 50 requests in a second (this one and 49 more) are not more than 50: back to 100 ms.
    for (int index = 0; index < 49; ++index) {
        m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    }
    m_clock->advance(2s);
    EXPECT_EQ(m_refresher->interval(), 100ms);
    EXPECT_EQ(m_published.count(QStringLiteral("a1_late")), 1);
}

TEST_F(RefresherTest, AChannelRequeuedDuringItsFetchIsPublishedAndFetchedOnceMore)
{
    m_latency = 200ms;
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    m_clock->advance(150ms); // the batch is in flight
    ASSERT_EQ(m_calls.size(), 1);
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    m_clock->advance(200ms);
    EXPECT_EQ(m_published, QStringList{QStringLiteral("a1_c1")});
    EXPECT_EQ(m_refresher->queuedKeys(), QStringList{QStringLiteral("a1_c1")});
    m_clock->advance(1s);
    EXPECT_EQ(m_calls.size(), 2);
    EXPECT_EQ(m_refresher->queuedCount(), 0);
}

TEST_F(RefresherTest, AStuckChannelIsReportedOnceAndDoesNotBlockTheOthers)
{
    m_failing.insert(QStringLiteral("a1_stuck"));
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("stuck"));
    m_clock->advance(3s);
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("fine"));
    m_clock->advance(4s);
    EXPECT_TRUE(m_published.contains(QStringLiteral("a1_fine")));
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports[0].startsWith(
        QStringLiteral("a1_stuck:Refreshing voice room event backlog, this event has been unconsumed for over \n"
                       "             6 seconds\n"
                       "             current timer interval 0:00:00.100000,\n"
                       "             current event Count preSecond  ")))
        << m_reports[0].toStdString();
    EXPECT_TRUE(m_reports[0].endsWith(QStringLiteral("current map Count 1\n             ")));

    // Still stuck much later: no second report.
    m_clock->advance(60s);
    EXPECT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_refresher->queuedKeys(), QStringList{QStringLiteral("a1_stuck")});
}

TEST_F(RefresherTest, AFetchOverTheTimeLimitFailsAndHoldsBackTheNextBatchUntilItAnswers)
{
    m_latency = 5s;
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("slow"));
    m_clock->advance(3200ms);
    EXPECT_TRUE(m_published.isEmpty()); // given up after 3 s: counted as failed, still queued
    EXPECT_FALSE(m_refresher->batchRunning());
    EXPECT_EQ(m_refresher->fetchesInFlight(), 1);
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("other"));
    m_clock->advance(1500ms);
    EXPECT_EQ(m_calls.size(), 1); // no new call queues behind the one still on its way
    m_clock->advance(1500ms);
    ASSERT_EQ(m_calls.size(), 3); // answered (late, discarded): both keys go out together
    EXPECT_EQ(m_calls[1].key, "a1_slow");
    EXPECT_EQ(m_reports.size(), 0);
}

TEST_F(RefresherTest, TimersRunOnlyWhileThereIsWork)
{
    // Nothing asked for: nothing scheduled.
    EXPECT_FALSE(m_refresher->isTicking());
    m_clock->advance(5s);
    EXPECT_EQ(m_clock->pending(), 0u);

    // A request starts the timers; once published and a second passed without requests they stop.
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    EXPECT_TRUE(m_refresher->isTicking());
    m_clock->advance(3s);
    EXPECT_EQ(m_published, QStringList{QStringLiteral("a1_c1")});
    EXPECT_FALSE(m_refresher->isTicking());
    m_clock->advance(10s);
    EXPECT_EQ(m_clock->pending(), 0u) << "an idle refresher wakes nobody";

    // A channel that keeps failing keeps them going; they stop once it is through.
    m_failing.insert(QStringLiteral("a1_c2"));
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c2"));
    m_clock->advance(5s);
    EXPECT_TRUE(m_refresher->isTicking());
    m_failing.clear();
    m_clock->advance(3s);
    EXPECT_TRUE(m_published.contains(QStringLiteral("a1_c2")));
    EXPECT_FALSE(m_refresher->isTicking());
    EXPECT_EQ(m_refresher->interval(), 100ms);
}

TEST_F(RefresherTest, UnusableIdsAreDroppedAtQueueTime)
{
    m_refresher->request(QString(), QStringLiteral("c1"));
    m_refresher->request(QStringLiteral("a1"), QString());
    m_refresher->request(QStringLiteral("a_1"), QStringLiteral("c1"));
    EXPECT_EQ(m_refresher->eventCount(), 0);
    EXPECT_EQ(m_refresher->queuedCount(), 0);
    EXPECT_EQ(m_reportedKeys, QSet<QString>{QString::fromLatin1(VoiceMemberRefresher::kBadKeyErrorKey)});

    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    m_clock->advance(1s);
    EXPECT_EQ(m_published, QStringList{QStringLiteral("a1_c1")});
}

TEST_F(RefresherTest, ChangeAreaIdKeepsOnlyThatAreasQueue)
{
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c1"));
    m_refresher->request(QStringLiteral("a2"), QStringLiteral("c2"));
    m_refresher->request(QStringLiteral("a1"), QStringLiteral("c3"));
    m_refresher->changeAreaId(QString());
    EXPECT_EQ(m_refresher->queuedCount(), 3);
    m_refresher->changeAreaId(QStringLiteral("a1"));
    EXPECT_EQ(m_refresher->queuedKeys(), (QStringList{QStringLiteral("a1_c1"), QStringLiteral("a1_c3")}));
}

TEST_F(RefresherTest, ChannelLookupTakesTheListCachedFirst)
{
    zeph::VoiceChannelMember a;
    a.id = QStringLiteral("a");
    zeph::VoiceChannelMember b;
    b.id = QStringLiteral("b");
    m_refresher->store({QStringLiteral("c1"), QStringLiteral("area1"), {a}});
    m_refresher->store({QStringLiteral("c1"), QStringLiteral("area2"), {b}});
    m_refresher->store({QStringLiteral("c1"), QStringLiteral("area1"), {a, b}});
    EXPECT_EQ(m_refresher->firstCachedForChannel(QStringLiteral("c1"))->members.size(), 2);
    EXPECT_EQ(m_refresher->cached(QStringLiteral("area2"), QStringLiteral("c1"))->members.first().id, "b");
    EXPECT_FALSE(m_refresher->firstCachedForChannel(QStringLiteral("none")));
}

TEST(AreaVoiceMemberDataKey, SplitsAtTheOnlyUnderscore)
{
    const auto key = AreaVoiceMemberDataKey::fromString(QStringLiteral("area_channel"));
    EXPECT_EQ(key.areaId, "area");
    EXPECT_EQ(key.channelId, "channel");
    EXPECT_EQ(key.toKey(), "area_channel");
    EXPECT_EQ(key.toString(), "AreaVoiceMemberDataKey(channelId: channel, areaId: area)");
    EXPECT_THROW(static_cast<void>(AreaVoiceMemberDataKey::fromString(QStringLiteral("a_b_c"))),
                 zeph::AreaVoiceMemberDataKeyError);
    EXPECT_THROW(static_cast<void>(AreaVoiceMemberDataKey::fromString(QStringLiteral("abc"))),
                 zeph::AreaVoiceMemberDataKeyError);
    EXPECT_EQ(VoiceMemberRefresher::durationText(1s), "0:00:01.000000");
}

} // namespace
