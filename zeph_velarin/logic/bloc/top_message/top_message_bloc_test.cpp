// The pinned-message holder against the stand-in engine through the real facade.
#include "logic/bloc/top_message/top_message_bloc.h"

#include "data/data/session_context.h"
#include "data/sdk/repository/im_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using im_test::control;
using im_test::Json;
using test_support::processEventsFor;
using test_support::waitFor;
using namespace std::chrono_literals;

const QString kArea = QStringLiteral("area-1");

class TopMessageBlocTest : public im_test::ImFixture {
protected:
    void SetUp() override
    {
        ImFixture::SetUp();
        restartEngine();
        ASSERT_TRUE(signIn(QStringLiteral("u1")));
        bloc = std::make_unique<TopMessageBloc>(SessionContext::application().repository());
        bloc->add(TopMessagesInitial{});
    }
    void TearDown() override
    {
        bloc.reset();
        ImFixture::TearDown();
    }

    // Seeds `count` texts of u2 in `channel`, oldest first; `pinned` of them (the oldest) pinned.
    static QStringList seed(const std::string &channel, int count, int pinned)
    {
        return im_test::seedPinnedTexts(kArea.toStdString(), channel, count, pinned, "m");
    }

    [[nodiscard]] QStringList heldIds() const
    {
        QStringList ids;
        for (const Message &m : bloc->state().messages) {
            ids.append(m.id());
        }
        return ids;
    }

    void open(const QString &channel, qsizetype pins)
    {
        bloc->add(TopMessageSessionChanged{channel, kArea});
        ASSERT_TRUE(waitFor([&] { return bloc->state().sessionId == channel && bloc->state().messages.size() == pins; }));
    }

    void toggle(const QString &id, bool isTop, const QString &expectedBar, qsizetype expectedCount)
    {
        bloc->add(TopMessageToggleMessage{id, isTop});
        ASSERT_TRUE(waitFor([&] { return bloc->state().messages.size() == expectedCount; }))
            << (isTop ? "pin " : "unpin ") << id.toStdString();
        EXPECT_EQ(bloc->state().barMessageId, expectedBar) << (isTop ? "pin " : "unpin ") << id.toStdString();
    }

    std::unique_ptr<TopMessageBloc> bloc;
};

TEST_F(TopMessageBlocTest, ThreePinsShowTheLastAndBarClicksWalkBackAndWrap)
{
    const QStringList ids = seed("ch-a", 5, 3);
    open(QStringLiteral("ch-a"), 3);
    EXPECT_EQ(heldIds(), ids.mid(0, 3));
    EXPECT_TRUE(bloc->state().showBar);
    EXPECT_EQ(bloc->state().barMessageId, ids[2]);
    EXPECT_EQ(bloc->state().barMessageIndex(), 2);

    qint64 stamp = bloc->state().scrollingTimestamp;
    const QStringList walk{ids[1], ids[0], ids[2], ids[1]};
    for (const QString &expected : walk) {
        const QString clicked = bloc->state().barMessageId;
        bloc->add(TopMessageScrollToMessage{clicked, true});
        EXPECT_EQ(bloc->state().barMessageId, expected);
        EXPECT_EQ(bloc->state().scrollingMessageId, clicked);
        EXPECT_GT(bloc->state().scrollingTimestamp, stamp) << "every request is a new one";
        stamp = bloc->state().scrollingTimestamp;
    }
    // "定位消息" records the request and leaves the bar.
    bloc->add(TopMessageScrollToMessage{ids[0], false});
    EXPECT_EQ(bloc->state().barMessageId, ids[1]);
    EXPECT_EQ(bloc->state().scrollingMessageId, ids[0]);
    EXPECT_GT(bloc->state().scrollingTimestamp, stamp);

    // One pin stays where it is.
    const QStringList single = seed("ch-b", 2, 1);
    open(QStringLiteral("ch-b"), 1);
    bloc->add(TopMessageScrollToMessage{single[0], true});
    EXPECT_EQ(bloc->state().barMessageId, single[0]);
    EXPECT_EQ(bloc->state().barMessageIndex(), 0);
}

TEST_F(TopMessageBlocTest, UnpinAndPinMoveTheBarThroughTheEnginesChange)
{
    const QStringList ids = seed("ch-a", 6, 4);
    open(QStringLiteral("ch-a"), 4);
    ASSERT_EQ(bloc->state().barMessageId, ids[3]);
    // Unpinning the bar message moves the bar to the message before it.
    toggle(ids[3], false, ids[2], 3);
    // Unpinning another message keeps the bar.
    toggle(ids[1], false, ids[2], 2);
    // The bar on the first message: unpinning it moves the bar to the new first one.
    bloc->add(TopMessageScrollToMessage{ids[2], true});
    ASSERT_EQ(bloc->state().barMessageId, ids[0]);
    toggle(ids[0], false, ids[2], 1);
    // Pinning moves the bar to the newly listed last message.
    bloc->add(TopMessageScrollToMessage{ids[2], true});
    toggle(ids[5], true, ids[5], 2);
    // Unpinning everything empties the bar.
    toggle(ids[5], false, ids[2], 1);
    toggle(ids[2], false, QString(), 0);
    EXPECT_FALSE(bloc->state().barMessage());
}

TEST_F(TopMessageBlocTest, AHiddenBarStaysHiddenForItsChannel)
{
    seed("ch-a", 3, 2);
    const QStringList other = seed("ch-b", 2, 1);
    open(QStringLiteral("ch-a"), 2);
    ASSERT_TRUE(bloc->state().showBar);
    bloc->add(TopMessageHideBar{});
    EXPECT_FALSE(bloc->state().showBar);
    ASSERT_TRUE(waitFor([] { return im_test::calls("toggle_top_message_bar").size() == 1; }));
    EXPECT_EQ(im_test::calls("toggle_top_message_bar")[0], Json::array({"ch-a", false}));

    open(QStringLiteral("ch-b"), 1);
    EXPECT_TRUE(bloc->state().showBar) << "another channel keeps its bar";
    open(QStringLiteral("ch-a"), 2);
    ASSERT_TRUE(waitFor([&] { return !bloc->isBusy(); }));
    EXPECT_FALSE(bloc->state().showBar);
    EXPECT_FALSE(bloc->state().barMessageId.isEmpty()) << "a bar message is still chosen, only not shown";
}

TEST_F(TopMessageBlocTest, AChannelSwitchDuringAReloadKeepsTheNewChannelsList)
{
    seed("ch-a", 3, 3);
    const QStringList b = seed("ch-b", 2, 1);
    control({{"op", "delay"}, {"operation", "get_top_message_list"}, {"ms", 200}});
    bloc->add(TopMessageSessionChanged{QStringLiteral("ch-a"), kArea});
    ASSERT_TRUE(waitFor([] { return !im_test::calls("get_top_message_list").isEmpty(); })); // on its way
    control({{"op", "delay"}, {"operation", "get_top_message_list"}, {"ms", 0}});
    bloc->add(TopMessageSessionChanged{QStringLiteral("ch-b"), kArea});
    ASSERT_TRUE(waitFor([&] { return bloc->state().messages.size() == 1; }));
    // The slow answer for the channel left behind arrives and changes nothing.
    ASSERT_TRUE(waitFor([&] { return im_test::calls("is_top_message_bar_enabled").size() >= 2 && !bloc->isBusy(); }, 3s));
    EXPECT_EQ(bloc->state().sessionId, "ch-b");
    EXPECT_EQ(heldIds(), b.mid(0, 1));
    EXPECT_EQ(bloc->state().barMessageId, b[0]);
}

TEST_F(TopMessageBlocTest, ARecalledPinStaysRecalledUntilTheListChanges)
{
    const QStringList ids = seed("ch-a", 3, 2);
    open(QStringLiteral("ch-a"), 2);
    const Message pinned = bloc->state().messages[0];
    auto recalling = ImRepository::instance().recallMessage(pinned);
    Q_UNUSED(recalling);
    ASSERT_TRUE(waitFor([&] { return ExtensionMessageStatus::isRecall(bloc->state().messages[0]); }));
    EXPECT_EQ(heldIds(), ids.mid(0, 2)) << "it stays held until the engine lists the pins anew";
}

TEST_F(TopMessageBlocTest, ClosingEndsTheSubscriptions)
{
    seed("ch-a", 2, 1);
    open(QStringLiteral("ch-a"), 1);
    const TopMessageState before = bloc->state();
    bloc->close();
    EXPECT_EQ(bloc->subscriptionCount(), 3);
    control({{"op", "emit"}, {"stream", "create_top_message_state_changed_stream"}, {"payload", "ch-a"}});
    processEventsFor(50ms); // a closed holder answers no sentinel: time passing is what is tested
    EXPECT_EQ(bloc->state(), before);
}

} // namespace
} // namespace zeph
