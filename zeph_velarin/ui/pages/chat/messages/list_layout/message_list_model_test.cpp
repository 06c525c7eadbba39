#include "ui/pages/chat/messages/list_layout/message_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zeph {
namespace {

Message text(const QString &id, qint64 refresh = 1)
{
    TextMessage m;
    m.id = id;
    m.refresh = refresh;
    m.state = MessageStatus::success;
    return Message(m);
}

ChattingState window(const QString &session, const QList<Message> &messages, const QString &start, const QString &end)
{
    ChattingState state = ChattingState{}.withMessages(messages);
    state.sessionId = session;
    state.anchorMessageStartId = start;
    state.anchorMessageEndId = end;
    state.pending = false;
    return state;
}

QStringList ids(const MessageListModel &model)
{
    QStringList out;
    for (const Message &m : model.messages()) {
        out.append(m.id());
    }
    return out;
}

TEST(MessageListModel, SendsTheSmallestNotificationsAndResetsOnlyForANewFirstPage)
{
    MessageListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const Message c = text("c"), d = text("d");
    model.setState(window("s", {c, d}, "c", "d"));
    EXPECT_EQ(resets.count(), 1);

    struct Step {
        const char *what;
        QList<Message> messages;
        int inserted, removed, changed;
        QStringList expected;
    };
    const Message a = text("a"), b = text("b"), e = text("e"), d2 = text("d", 2);
    const QList<Step> steps = {
        {"older page at the top", {a, b, c, d}, 1, 0, 0, {"a", "b", "c", "d"}},
        {"arrival appended", {a, b, c, d, e}, 1, 0, 0, {"a", "b", "c", "d", "e"}},
        {"record rebuilt", {a, b, c, d2, e}, 0, 0, 1, {"a", "b", "c", "d", "e"}},
        {"removed in the middle", {a, c, d2, e}, 0, 1, 0, {"a", "c", "d", "e"}},
        {"inserted between and removed at the end", {a, b, c, d2}, 1, 1, 0, {"a", "b", "c", "d"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        inserted.clear(), removed.clear(), changed.clear();
        model.setState(window("s", step.messages, "c", "d"));
        EXPECT_EQ(inserted.count(), step.inserted);
        EXPECT_EQ(removed.count(), step.removed);
        EXPECT_EQ(changed.count(), step.changed);
        EXPECT_EQ(ids(model), step.expected);
        EXPECT_EQ(model.rowOf("c"), step.expected.indexOf("c"));
    }
    EXPECT_EQ(resets.count(), 1);
    model.setState(window("s", {a, b}, "a", "b")); // a jump: a new first page
    EXPECT_EQ(resets.count(), 2);
    model.setState(window("t", {a, b}, "a", "b")); // another conversation
    EXPECT_EQ(resets.count(), 3);
}

} // namespace
} // namespace zeph
