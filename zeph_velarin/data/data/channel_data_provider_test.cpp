#include "data/data/provider_test_support.h"

using namespace provider_test;
using namespace std::chrono_literals;
using zeph::AreaJoinChannelResult;
using zeph::ChannelDataProvider;

namespace {

class ChannelDataProviderTest : public ProviderTest {
protected:
    static ChannelDataProvider &channels() { return ChannelDataProvider::instance(); }
    void routeEnter(std::function<Reply(const RecordedRequest &)> handler)
    {
        m_service.route("PATCH", "/client/v1/area/v1/channel/v1/enter", std::move(handler));
    }
    void join(const QString &area, const QString &channel)
    {
        ASSERT_EQ(test_support::runTask(channels().joinVoiceChannel(area, channel)), AreaJoinChannelResult::success);
    }
};

TEST_F(ChannelDataProviderTest, JoinSetsAreaBeforeChannelAndMovesOutOfTheCurrentOne)
{
    QStringList seen;
    QObject::connect(&channels(), &ChannelDataProvider::currentVoiceChannelIdChanged, &m_context,
                     [&](const QString &channel) { seen.append(channels().currentVoiceChannelAreaId() + "/" + channel); });
    join("20001", "v1");
    EXPECT_EQ(seen, QStringList{"20001/v1"});
    join("20002", "v9");
    const auto enter = requestsTo("/channel/v1/enter").last();
    EXPECT_EQ(enter.query.queryItemValue("type"), "VOICE");
    EXPECT_EQ(enter.query.queryItemValue("fromChannel"), "v1");
    EXPECT_EQ(enter.query.queryItemValue("fromArea"), "20001");
    EXPECT_EQ(channels().currentVoiceChannelAreaId(), "20002");
    EXPECT_EQ(channels().currentVoiceChannelId(), "v9");
    EXPECT_TRUE(m_toasts.isEmpty());
}

TEST_F(ChannelDataProviderTest, RefusedJoinsTellWhyAndKeepTheCurrentChannel)
{
    join("20001", "v1");
    struct Case {
        const char *code;
        const char *message;
        int status;
        AreaJoinChannelResult result;
        QStringList toasts;
    };
    const Case cases[] = {
        {"ERR.003.00011", "需要密码", 200, AreaJoinChannelResult::inputPassword, {}},
        {"ERR.003.00012", "密码错误", 200, AreaJoinChannelResult::passwordError, {}},
        {"ERR.003.00020", "频道已满", 200, AreaJoinChannelResult::toast, {"error 频道已满"}},
        {"ERR.003.00020", "", 200, AreaJoinChannelResult::toast, {"error "}},
        {"", "", 500, AreaJoinChannelResult::toast, {"error 加入语音频道失败，请检查网络"}},
    };
    for (const auto &c : cases) {
        m_toasts.clear();
        routeEnter([&](const RecordedRequest &) {
            return c.status == 200 ? envelope(false, false, c.message, c.code) : Reply::withStatus(c.status);
        });
        EXPECT_EQ(test_support::runTask(channels().joinVoiceChannel("20001", "v2", "pw")), c.result) << c.code;
        EXPECT_EQ(m_toasts, c.toasts) << c.code;
        EXPECT_EQ(channels().currentVoiceChannelId(), "v1");
    }
    // The password travels in the body only.
    const auto enter = requestsTo("/channel/v1/enter").last();
    EXPECT_FALSE(enter.query.hasQueryItem("password"));
    EXPECT_EQ(enter.json()["password"], "pw");
}

TEST_F(ChannelDataProviderTest, RejoinTellsUnreachableFromRefused)
{
    EXPECT_EQ(test_support::runTask(channels().rejoinVoiceChannel("20001", "v1")), std::optional<bool>(false));
    EXPECT_TRUE(requestsTo("/channel/v1/enter").isEmpty());
    join("20001", "v1");
    EXPECT_EQ(test_support::runTask(channels().rejoinVoiceChannel("20001", "v2")), std::optional<bool>(false));
    EXPECT_EQ(test_support::runTask(channels().rejoinVoiceChannel("20001", "v1")), std::optional<bool>(true));
    EXPECT_EQ(requestsTo("/channel/v1/enter").last().query.queryItemValue("fromChannel"), "v1");
    routeEnter([](const RecordedRequest &) { return Reply::withStatus(500); });
    EXPECT_EQ(test_support::runTask(channels().rejoinVoiceChannel("20001", "v1")), std::nullopt);
    routeEnter([this](const RecordedRequest &) { return envelope(false, false, "no"); });
    EXPECT_EQ(test_support::runTask(channels().rejoinVoiceChannel("20001", "v1")), std::optional<bool>(false));
}

TEST_F(ChannelDataProviderTest, LeavingClearsTheChannelEvenWhenTheServerRefuses)
{
    timing::ScopedTimeScale scale(0.01);
    join("20001", "v1");
    EXPECT_TRUE(test_support::runTask(channels().exitVoiceChannel("20001", "v1")));
    EXPECT_EQ(channels().currentVoiceChannelId(), "");
    EXPECT_EQ(requestsTo("/removeFromChannel").last().query.queryItemValue("target"), "10001");

    // Refused: false and reported, but the next join does not name the left channel.
    join("20001", "v1");
    m_service.route("DELETE", "/client/v1/area/v1/member/v1/removeFromChannel",
                    [this](const RecordedRequest &) { return envelope(false, false, "refused"); });
    EXPECT_FALSE(test_support::runTask(channels().exitVoiceChannel("20001", "v1")));
    EXPECT_EQ(channels().currentVoiceChannelAreaId(), "");
    EXPECT_EQ(m_reports.size(), 1);
    join("20001", "v2");
    EXPECT_EQ(requestsTo("/channel/v1/enter").last().query.queryItemValue("fromChannel"), "");

    // Unreachable: the leave is sent again by itself.
    int attempts = 0;
    m_service.route("DELETE", "/client/v1/area/v1/member/v1/removeFromChannel", [&](const RecordedRequest &) {
        return ++attempts == 1 ? Reply::withStatus(500) : envelope(true);
    });
    EXPECT_FALSE(test_support::runTask(channels().exitVoiceChannel("20001", "v2")));
    EXPECT_TRUE(test_support::waitFor([&] { return attempts == 2; }));
    EXPECT_EQ(m_reports.size(), 1);

    // A leave answered after a join elsewhere leaves the new channel alone.
    join("20001", "v3");
    EXPECT_TRUE(test_support::runTask(channels().exitVoiceChannel("20001", "v2")));
    EXPECT_EQ(channels().currentVoiceChannelId(), "v3");
}

TEST_F(ChannelDataProviderTest, ChannelRecordsAreCheckedCachedAndAnnounced)
{
    Json reply{{"type", "TEXT"}, {"name", "大厅"}, {"secret", false}, {"textGapSecond", 5}, {"maxMember", 10},
               {"disableText", Json::array({2})}, {"disableVoice", Json::array()}};
    m_service.route("GET", "/client/v1/area/v1/channel/v1/info", [&](const RecordedRequest &) { return envelope(reply); });
    QList<zeph::Channel> announced;
    QObject::connect(&channels(), &ChannelDataProvider::updateChannelStream, &m_context,
                     [&](const zeph::Channel &channel) { announced.append(channel); });

    const auto text = test_support::runTask(channels().fetchChannelInfo("c1"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->channelType, zeph::ChannelTypeDetail::textChannel);
    EXPECT_FALSE(text->maxMembers); // only voice channels have a member limit
    EXPECT_EQ(text->disableText, QList<int>{2});
    EXPECT_TRUE(channels().cachedChannel("c1"));
    ASSERT_TRUE(test_support::waitFor([&] { return announced.size() == 1; }));
    EXPECT_EQ(announced[0].id, "c1");

    reply["type"] = "VOICE";
    reply["secret"] = true;
    EXPECT_EQ(test_support::runTask(channels().fetchChannelInfo("v1"))->maxMembers, 10);

    const Json good = reply;
    for (const auto &bad : {Json{{"textGapSecond", "5"}}, Json{{"disableVoice", nullptr}}, Json{{"disableText", {"x"}}},
                            Json{{"secret", "no"}}}) {
        reply = good;
        reply.update(bad);
        EXPECT_FALSE(test_support::runTask(channels().fetchChannelInfo("bad"))) << bad.dump();
    }
    EXPECT_FALSE(channels().cachedChannel("bad"));
}

TEST_F(ChannelDataProviderTest, NoticesAndRememberedChannels)
{
    QList<zeph::AreaChannelJoined> joined;
    QList<QString> exits;
    QObject::connect(&channels(), &ChannelDataProvider::joinChannelStream, &m_context,
                     [&](const zeph::AreaChannelJoined &event) { joined.append(event); });
    QObject::connect(&channels(), &ChannelDataProvider::onExitVoiceChannelStream, &m_context,
                     [&](const zeph::Channel &channel, const QString &reason) { exits.append(channel.id + ":" + reason); });
    channels().joinVoiceChannelSuccess("a", "v");
    channels().notifyExitVoiceChannel(std::nullopt, "none");
    zeph::Channel left;
    left.id = "v";
    channels().notifyExitVoiceChannel(left, "kicked");
    EXPECT_TRUE(joined.isEmpty()); // delivered after the current step
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(joined, (QList<zeph::AreaChannelJoined>{{"a", "v", true}}));
    EXPECT_EQ(exits, QList<QString>{"v:kicked"});

    zeph::LastTextChannelProvider::setTextChannelCache("a", "");
    EXPECT_EQ(zeph::LastTextChannelProvider::lastTextChannelId("a"), "");
    zeph::LastTextChannelProvider::setTextChannelCache("a", "c");
    EXPECT_EQ(zeph::LastTextChannelProvider::lastTextChannelId("a"), "c");
    zeph::LastTextChannelProvider::removeTextChannelCache("a");
    EXPECT_EQ(zeph::LastTextChannelProvider::lastTextChannelId("a"), "");
}

} // namespace
