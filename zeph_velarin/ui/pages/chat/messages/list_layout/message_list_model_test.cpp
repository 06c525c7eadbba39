#include "ui/pages/chat/messages/list_layout/message_list_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zeph {
namespace {

Message listText(const QString &id, qint64 refresh = 1)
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

    const Message c = listText("c"), d = listText("d");
    model.setState(window("s", {c, d}, "c", "d"));
    EXPECT_EQ(resets.count(), 1);

    struct Step {
        const char *what;
        QList<Message> messages;
        int inserted, removed, changed;
        QStringList expected;
    };
    const Message a = listText("a"), b = listText("b"), e = listText("e"), d2 = listText("d", 2);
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

UserPtr listPerson(const QString &uid, const QString &name)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    return user;
}

Message said(const QString &id, const QString &sender, const QString &content, const QString &quotedSender = {})
{
    TextMessage m;
    m.id = id;
    m.refresh = 1;
    m.state = MessageStatus::success;
    m.senderUid = sender;
    m.content = content;
    if (!quotedSender.isEmpty()) {
        TextMessage quoted;
        quoted.id = id + QStringLiteral("-quoted");
        quoted.senderUid = quotedSender;
        quoted.content = QStringLiteral("被回复的");
        m.referencedId = quoted.id;
        m.replyMessages = {Message(quoted)};
    }
    return Message(m);
}

// A person's record changing is told, as `PeopleRole` alone, to exactly the rows that show the
// person: as sender, as a mentioned member, or as the quoted message's sender.
TEST(MessageListModel, APersonChangingTellsOnlyTheRowsThatShowThem)
{
    const QList<Message> rows = {
        said("m0", "p1", "你好"),
        said("m1", "p2", "看看 (met)p3(met)"),
        said("m2", "p2", "回复", "p4"),
        said("m3", "p5", "(met)All(met) 大家好"),
    };
    TimelinePeople people = TimelinePeople(QStringLiteral("self"), nullptr)
                                .with({{"p1", listPerson("p1", "一")}, {"p2", listPerson("p2", "二")}, {"p3", nullptr},
                                       {"p4", listPerson("p4", "四")}, {"p5", listPerson("p5", "五")}});
    ChattingState state = window("s", rows, "m0", "m3");
    state.people = people;
    MessageListModel model;
    model.setState(state);
    EXPECT_EQ(model.item(1).record("p3"), nullptr) << "asked for, not known yet";
    EXPECT_EQ(model.item(3).uids(), QStringList{"p5"}) << "everybody's mention names nobody";
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const struct {
        const char *what;
        QString uid;
        QList<int> rows;
    } cases[] = {
        {"a sender", "p1", {0}},
        {"a sender of two rows", "p2", {1, 2}},
        {"a mentioned member arriving", "p3", {1}},
        {"a quoted sender", "p4", {2}},
        {"someone no row shows", "p9", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        changed.clear();
        state.people = state.people.with({{c.uid, listPerson(c.uid, c.uid + QStringLiteral("的新名字"))}});
        model.setState(state);
        QList<int> told;
        for (const auto &signal : changed) {
            EXPECT_EQ(signal.at(2).value<QList<int>>(), QList<int>{MessageListModel::PeopleRole});
            for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row) {
                told.append(row);
            }
        }
        EXPECT_EQ(told, c.rows);
        for (const int row : c.rows) {
            EXPECT_EQ(model.item(row).nameOf(c.uid), c.uid + QStringLiteral("的新名字"));
        }
    }
}

} // namespace
} // namespace zeph
