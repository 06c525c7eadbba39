#include "logic/bloc/chatting/chatting_state.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

Message text(const QString &id, qint64 refresh = 1, MessageStatus status = MessageStatus::success, qint64 timeMicros = 0)
{
    TextMessage m;
    m.id = id;
    m.refresh = refresh;
    m.state = status;
    m.timestamp = timeMicros;
    return Message(m);
}

Message first(const QString &id)
{
    FirstMessage m;
    m.id = id;
    return Message(m);
}

TEST(ChattingState, EmptyAndSingleMessageQueries)
{
    const ChattingState empty;
    EXPECT_FALSE(empty.ready());
    EXPECT_EQ(empty.firstFetchMessageCount(), 0);
    EXPECT_EQ(empty.indexOffset(), 0);
    EXPECT_EQ(empty.upperMessagesLength(), 1);
    EXPECT_EQ(empty.bottomMessagesLength(), 1);
    EXPECT_FALSE(empty.lastReadTime.has_value());

    ChattingState one = empty.withMessages({first(QStringLiteral("f"))});
    one.anchorMessageStartId = one.anchorMessageEndId = QStringLiteral("f");
    one.pending = false;
    EXPECT_EQ(one.firstFetchMessageCount(), 1);
    EXPECT_TRUE(one.hasFirstMessage());
    EXPECT_TRUE(one.ready());
    EXPECT_EQ(one.middleMessagesKeys(), QStringLiteral("f,f,1"));
}

TEST(ChattingState, SectionsAroundTheFirstPage)
{
    ChattingState s = ChattingState{}.withMessages({text("a"), text("b"), text("c"), text("d"), text("e"), text("f")});
    s.anchorMessageStartId = QStringLiteral("c");
    s.anchorMessageEndId = QStringLiteral("d");
    EXPECT_EQ(s.indexOffset(), 2);
    EXPECT_EQ(s.firstFetchMessageCount(), 2);
    EXPECT_EQ(s.upperMessagesLength(), 3);
    EXPECT_EQ(s.bottomMessagesLength(), 3);
    EXPECT_EQ(s.getUpperMessages(0)->id(), "b");
    EXPECT_EQ(s.getUpperMessages(1)->id(), "a");
    EXPECT_FALSE(s.getUpperMessages(2));
    EXPECT_EQ(s.getBottomMessages(0)->id(), "e");
    EXPECT_FALSE(s.getBottomMessages(2));
    EXPECT_EQ(s.getMiddleMessageByIndex(0, true)->id(), "d");
    EXPECT_EQ(s.getMiddleMessageByIndex(0, false)->id(), "c");
    EXPECT_FALSE(s.getMiddleMessageByIndex(2, false));
    EXPECT_TRUE(s.isFirst(s.messages()[0]));
    EXPECT_TRUE(s.isFirst(text("zz"))); // not in the list
    EXPECT_TRUE(s.isLast(s.messages()[5]));
    EXPECT_FALSE(s.isLast(text("f"))); // same id, another record
}

TEST(ChattingState, EqualityComparesRefreshAndStatusWithoutNeedingTheSameList)
{
    const ChattingState a = ChattingState{}.withMessages({text("a", 1), text("b", 1)});
    const ChattingState sameList = a;
    EXPECT_EQ(a, sameList);
    EXPECT_EQ(a, ChattingState{}.withMessages({text("a", 1), text("b", 1)})); // rebuilt, same stamps
    EXPECT_NE(a, ChattingState{}.withMessages({text("a", 1), text("b", 2)}));
    EXPECT_NE(a, ChattingState{}.withMessages({text("a", 1), text("b", 1, MessageStatus::failed)}));
    EXPECT_NE(a, ChattingState{}.withMessages({text("a", 1)}));
    ChattingState read = a;
    read.lastReadTime = QDateTime::fromMSecsSinceEpoch(0);
    EXPECT_NE(a, read);
    ChattingState other = a;
    other.othersMessageComingTimestamp = 5;
    EXPECT_NE(a, other);
}

TEST(ChattingState, DateDividersAndNeighbours)
{
    const qint64 day = 24LL * 3600 * 1000 * 1000;
    const qint64 noon = QDateTime(QDate(2024, 5, 1), QTime(12, 0)).toMSecsSinceEpoch() * 1000;
    const ChattingState s = ChattingState{}.withMessages(
        {first("f"), text("a", 1, MessageStatus::success, noon), text("b", 1, MessageStatus::recall, noon + 1000),
         text("c", 1, MessageStatus::success, noon + day)});
    EXPECT_TRUE(s.previousIsFirstMessage(s.messages()[1]));
    EXPECT_FALSE(s.previousIsMessage(s.messages()[1]));
    EXPECT_TRUE(s.previousIsMessage(s.messages()[2]));
    EXPECT_FALSE(s.previousIsMessage(s.messages()[3])); // the one before is recalled
    EXPECT_FALSE(s.hasDataSplit(s.messages()[2]));
    EXPECT_TRUE(s.hasDataSplit(s.messages()[3]));
    EXPECT_EQ(s.messageWithoutRecalled().size(), 3);
}

} // namespace
} // namespace zeph
