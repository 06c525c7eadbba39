#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"
#include "ui/pages/chat/send_bar/bars/disabled_send_bar.h"
#include "ui/pages/chat/send_bar/bars/forbidden_send_bar.h"
#include "ui/pages/chat/send_bar/bars/speech_interval_bar.h"

#include "data/data/session_context.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using test_support::waitFor;

namespace {

class ContactsFake final : public ContactBlockList {
public:
    void removeFromBlockList(const QString &uid) override { removed.append(uid); }
    QStringList removed;
};

TEST(RestrictedBars, BlockedBarRemovesThePartnerFromTheBlockList)
{
    ContactsFake contacts;
    BlockedSendBar bar(&contacts, QStringLiteral("10002"));
    bar.resize(600, 48);
    bar.show();
    EXPECT_EQ(bar.text(), "不能向黑名单用户发送消息");
    ASSERT_NE(bar.actionBox(), nullptr);
    EXPECT_EQ(bar.actionBox()->width(), 142);
    QTest::mouseClick(bar.actionBox(), Qt::LeftButton);
    EXPECT_EQ(contacts.removed, QStringList{"10002"});
    EXPECT_EQ(ChannelBlockedSendBar().text(), "你的身份组无法在该频道发言");
}

TEST(RestrictedBars, BanCountsDownEverySecondAndEndsTheBan)
{
    timing::ScopedTimeScale scale(0.1);
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    area.add(AreaTextForbiddenChanged{true, QDateTime::fromMSecsSinceEpoch(now + 65'000)});
    ASSERT_TRUE(area.state().isTextForbidden);

    ForbiddenSendBar bar(&area, [&] { return now; });
    bar.resize(600, 48);
    bar.show();
    EXPECT_EQ(bar.text(), "禁言中，剩余 01分05秒");
    EXPECT_TRUE(bar.counting());
    now += 1000;
    ASSERT_TRUE(waitFor([&] { return bar.text() == "禁言中，剩余 01分04秒"; })) << bar.text().toStdString();
    now += 63'500; // 500 ms left: below one second
    ASSERT_TRUE(waitFor([&] { return !area.state().isTextForbidden; }));
    EXPECT_TRUE(bar.text().isEmpty());
    EXPECT_FALSE(bar.counting());
}

TEST(RestrictedBars, BanWithoutEndTimeDoesNotCount)
{
    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    area.add(AreaTextForbiddenChanged{true, std::nullopt});
    ForbiddenSendBar bar(&area);
    bar.show();
    EXPECT_FALSE(bar.counting());
    EXPECT_EQ(bar.text(), "禁言中，剩余 0秒");
}

class SlowModeTest : public ::testing::Test {
protected:
    SlowModeTest()
        : m_sender(SessionContext::application(), nullptr, SenderBloc::Dependencies{[this] { return m_now; }, nullptr, {}})
    {
    }
    timing::ScopedTimeScale m_scale{0.1};
    qint64 m_now = 1'700'000'000'000;
    SenderBloc m_sender;
};

TEST_F(SlowModeTest, IdleAndCountingTexts)
{
    struct Case {
        int gap;
        qint64 elapsedMs; ///< since the own message; -1: no message yet
        QString expected;
        bool pending;
    };
    const QList<Case> cases{
        {90, -1, "01分", false},
        {90, 0, "01分30秒后可发送信息", true},
        {90, 1000, "01分29秒后可发送信息", true},
        {90, 89'500, "0秒后可发送信息", true},
        {90, 90'001, "01分", false},
        {30, 0, "30秒后可发送信息", true},
        {30, 700, "29秒后可发送信息", true},
        {30, 31'000, "30秒", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        m_sender.add(SenderSetTextGap{c.gap});
        const qint64 sent = m_now;
        if (c.elapsedMs >= 0) {
            m_sender.add(SenderSendMessageDone{sent});
        }
        SpeechIntervalBar bar(&m_sender, [this] { return m_now; });
        bar.show();
        m_now = sent + std::max<qint64>(0, c.elapsedMs);
        ASSERT_TRUE(waitFor([&] { return bar.timeText() == c.expected; })) << bar.timeText().toStdString();
        EXPECT_EQ(bar.pending(), c.pending);
        EXPECT_EQ(bar.tooltipText(), "已开启发言间隔，成员可以每" + QString(c.gap == 90 ? "01分" : "30秒") + "发送一条信息");
        m_now += 100'000;
    }
}

TEST_F(SlowModeTest, CountdownStopsAfterTheIntervalAndANewMessageRestartsIt)
{
    m_sender.add(SenderSetTextGap{30});
    m_sender.add(SenderSendMessageDone{m_now});
    SpeechIntervalBar bar(&m_sender, [this] { return m_now; });
    bar.show();
    EXPECT_TRUE(bar.counting());
    m_now += 31'000;
    ASSERT_TRUE(waitFor([&] { return !bar.counting(); }));
    EXPECT_EQ(bar.timeText(), "30秒");
    m_sender.add(SenderSendMessageDone{m_now});
    EXPECT_TRUE(bar.counting());
    EXPECT_EQ(bar.timeText(), "30秒后可发送信息");
}

TEST_F(SlowModeTest, WrapperShowsTheBarOnlyWhereSlowModeApplies)
{
    // A direct chat: no area.
    m_sender.add(SenderSessionChanged{QStringLiteral("10002"), 90, std::nullopt, {}, {}});
    SpeechIntervalBarWrapper direct(&m_sender, nullptr);
    EXPECT_EQ(direct.bar(), nullptr);

    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    // Added as a voice channel so no join goes out, then altered into the text channel.
    Channel channel;
    channel.id = QStringLiteral("c1");
    channel.channelType = ChannelTypeDetail::voiceChannel;
    area.add(AreaAddChannel{channel, {}});
    const auto alter = [&](int gap, QList<int> disableText) {
        area.add(AreaChannelInfoAltering{QStringLiteral("c1"), QStringLiteral("大厅"), ChannelTypeDetail::textChannel, gap, {},
                                         std::move(disableText), std::nullopt});
    };
    alter(90, {});
    SpeechIntervalBarWrapper wrapper(&m_sender, &area, [this] { return m_now; });
    EXPECT_EQ(wrapper.bar(), nullptr); // the composer writes to no area yet

    m_sender.add(SenderSessionChanged{QStringLiteral("c1"), 90, std::nullopt, {}, QStringLiteral("20001")});
    ASSERT_TRUE(waitFor([&] { return m_sender.state().sessionId == "c1"; }));
    ASSERT_NE(wrapper.bar(), nullptr);
    EXPECT_EQ(wrapper.layout()->contentsMargins(), QMargins(10, 4, 0, 0));

    struct Case {
        const char *name;
        std::function<void()> change;
        bool shown;
    };
    const QList<Case> cases{
        {"gap 0", [&] { alter(0, {}); }, false},
        {"gap back", [&] { alter(30, {}); }, true},
        {"the user's level text-disabled", [&] { alter(30, {area.state().level}); }, false},
        {"another level text-disabled", [&] { alter(30, {area.state().level + 1}); }, true},
        {"banned", [&] { area.add(AreaTextForbiddenChanged{true, std::nullopt}); }, false},
        {"ban over", [&] { area.add(AreaTextForbiddenChanged{false, std::nullopt}); }, true},
        {"a conversation outside the list",
         [&] { m_sender.add(SenderSessionChanged{QStringLiteral("c9"), 0, std::nullopt, {}, QStringLiteral("20001")}); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        ASSERT_TRUE(waitFor([&] { return (wrapper.bar() != nullptr) == c.shown; }));
    }
}

} // namespace
