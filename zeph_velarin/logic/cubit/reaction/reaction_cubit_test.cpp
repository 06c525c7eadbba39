#include "logic/cubit/reaction/reaction_cubit.h"

#include "data/data/session_context.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

using namespace zeph;
using test_support::processEventsFor;
using test_support::runTask;
using test_support::waitFor;
using namespace std::chrono_literals;

namespace {

struct Sent {
    QString emoji;
    bool add;
    QString messageId;
    friend bool operator==(const Sent &, const Sent &) = default;
};

class ReactionCubitTest : public testing::Test {
protected:
    ReactionCubit::Dependencies recording()
    {
        return {[this](const QString &emoji, bool add, const QString &messageId) { sent.append({emoji, add, messageId}); },
                [](QString messageId, QString emoji) -> QCoro::Task<QList<UserId>> {
                    co_return QList<UserId>{UserId{messageId + emoji}};
                }};
    }
    timing::ScopedTimeScale m_scale{0.1};
    QList<Sent> sent;
};

TEST_F(ReactionCubitTest, ABurstOnOneEmojiSendsOnceWithTheLastFlagAndEmojisAreIndependent)
{
    ReactionCubit cubit(SessionContext::application().reactions(), nullptr, recording());
    cubit.setReaction("👍", true, "m1");
    cubit.setReaction("👍", false, "m1");
    cubit.setReaction("😀", true, "m1");
    cubit.setReaction("👍", true, "m2");
    EXPECT_TRUE(sent.isEmpty()) << "nothing before the delay";
    ASSERT_TRUE(waitFor([&] { return sent.size() == 3; }));
    // A later reaction is the sentinel: its delay ends after any the first ones could start.
    cubit.setReaction("🎉", true, "m3");
    ASSERT_TRUE(waitFor([&] { return sent.contains(Sent{"🎉", true, "m3"}); }));
    EXPECT_EQ(sent.size(), 4);
    EXPECT_TRUE(sent.contains(Sent{"👍", false, "m1"}));
    EXPECT_TRUE(sent.contains(Sent{"😀", true, "m1"}));
    EXPECT_TRUE(sent.contains(Sent{"👍", true, "m2"}));
    EXPECT_EQ(cubit.pending(), 0) << "fired timers leave the map";
}

TEST_F(ReactionCubitTest, ClosingSendsWhatIsStillWaiting)
{
    ReactionCubit cubit(SessionContext::application().reactions(), nullptr, recording());
    cubit.setReaction("👍", true, "m1");
    cubit.setReaction("👍", false, "m1");
    cubit.close();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], (Sent{"👍", false, "m1"}));
    cubit.setReaction("😀", true, "m1");
    // A closed holder sends nothing a sentinel could follow: the delay passing is what is tested.
    processEventsFor(timing::scaled(400ms));
    EXPECT_EQ(sent.size(), 1) << "nothing after close";
}

TEST_F(ReactionCubitTest, TheDetailUsersFollowTheLastAskAndClear)
{
    ReactionCubit cubit(SessionContext::application().reactions(), nullptr, recording());
    runTask(cubit.getReactionDetail("m1", "👍"));
    ASSERT_EQ(cubit.state().users.size(), 1);
    EXPECT_EQ(cubit.state().users[0].id, "m1👍");
    cubit.clearReactionDetail();
    EXPECT_TRUE(cubit.state().users.isEmpty());
}

} // namespace
