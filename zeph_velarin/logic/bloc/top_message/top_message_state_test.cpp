// The pinned-message state: derived values, the bar choice after a reload, and equality.
#include "logic/bloc/top_message/top_message_state.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

Message text(const QString &id, qint64 refresh = 1, MessageStatus state = MessageStatus::success)
{
    TextMessage m;
    m.id = id;
    m.refresh = refresh;
    m.state = state;
    m.content = id;
    return Message(m);
}

QList<Message> list(const QStringList &ids)
{
    QList<Message> out;
    for (const QString &id : ids) {
        out.append(text(id));
    }
    return out;
}

TEST(TopMessageStateTest, DerivedValuesFollowTheBarMessage)
{
    TopMessageState s;
    s.messages = list({"a", "b", "c"});
    s.barMessageId = "b";
    EXPECT_EQ(s.barMessageIndex(), 1);
    EXPECT_EQ(s.previousBarMessageId(), "a");
    EXPECT_EQ(s.latestMessageId(), "c");
    s.barMessageId = "a";
    EXPECT_EQ(s.previousBarMessageId(), "");
    s.barMessageId = "gone";
    EXPECT_EQ(s.barMessageIndex(), -1);
    EXPECT_FALSE(s.barMessage());
    EXPECT_EQ(s.latestMessageId(), "") << "no latest while the bar message is not held";
}

TEST(TopMessageStateTest, BarChoiceAfterAReload)
{
    struct Case {
        const char *name;
        QStringList before;
        QStringList after;
        QString bar;
        QString expected;
    };
    const QList<Case> cases{
        {"first load", {}, {"a", "b", "c"}, "", "c"},
        {"first load after a switch keeps no old bar", {}, {"a", "b"}, "z", "b"},
        {"a pin shows the new last", {"a", "b"}, {"a", "b", "c"}, "a", "c"},
        {"kept bar message stays", {"a", "b", "c"}, {"a", "b", "c"}, "b", "b"},
        {"unpinning another keeps it", {"a", "b", "c"}, {"a", "c"}, "c", "c"},
        {"unpinning the bar message goes to the one before", {"a", "b", "c"}, {"a", "b"}, "c", "b"},
        {"unpinning the first goes to the new first", {"a", "b", "c"}, {"b", "c"}, "a", "b"},
        {"unpinning the only one empties", {"a"}, {}, "a", ""},
        {"an unknown bar takes the first", {"a", "b"}, {"a", "b"}, "", "a"},
        {"past the end takes the last", {"a", "b", "c"}, {"x"}, "c", "x"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TopMessageState::chooseBarMessage(list(c.before), list(c.after), c.bar), c.expected) << c.name;
    }
}

TEST(TopMessageStateTest, EqualityComparesIdsRefreshAndStatusButNotTheJumpTarget)
{
    TopMessageState a;
    a.sessionId = "c";
    a.messages = {text("a", 1)};
    TopMessageState b = a;
    b.scrollingMessageId = "a";
    EXPECT_EQ(a, b);
    b = a;
    b.messages = {text("a", 2)};
    EXPECT_NE(a, b) << "a rebuilt record redraws";
    b.messages = {text("a", 1, MessageStatus::recall)};
    EXPECT_NE(a, b);
    b = a;
    b.scrollingTimestamp = 5;
    EXPECT_NE(a, b);
    b = a;
    b.showList = true;
    EXPECT_NE(a, b);
}

} // namespace
} // namespace zeph
