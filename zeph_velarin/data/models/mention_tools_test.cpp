#include "data/models/mention_tools.h"

#include <QHash>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace zeph;

TEST(MentionTools, ListsMarkersInOrder)
{
    const auto mentions = MentionTools::mentionList("hi (met)u1(met) and (met)All(met) (met)u1(met)");
    ASSERT_EQ(mentions.size(), 3);
    EXPECT_EQ(mentions[0], (Mention{"u1", false, -1, RobotType::unknown}));
    EXPECT_EQ(mentions[1].uid, "All");
    EXPECT_EQ(mentions[2].uid, "u1");
    EXPECT_TRUE(MentionTools::mentionList("").isEmpty());
    EXPECT_TRUE(MentionTools::mentionList("(met)(met)").isEmpty());
    EXPECT_TRUE(MentionTools::mentionList("(met)a\n(met)").isEmpty());
    EXPECT_EQ(MentionTools::mentionList("(met)(met)x(met)").first().uid, "(met)x");
}

TEST(MentionTools, TranslatesThroughTheNameLookup)
{
    QHash<QString, QString> known;
    const MentionTools::MentionNames names = [&known](const QString &uid) -> std::optional<QString> {
        const auto found = known.constFind(uid);
        return found == known.constEnd() ? std::nullopt : std::optional<QString>(*found);
    };
    const QString text = "(met)u1(met) hello (met)teamAll(met)";
    EXPECT_EQ(MentionTools::translateMention(text, names), "@unknown hello @全体成员");
    known.insert("u1", "Lin");
    EXPECT_EQ(MentionTools::translateMention(text, names), "@Lin hello @全体成员");
    TextMessage message;
    message.content = "**(met)u1(met)** says <u>hi<u>";
    EXPECT_EQ(MentionTools::readableTextSync(message, names), "@Lin says hi");
}

TEST(MentionTools, InsertsAtTheSelection)
{
    QLineEdit line("hello world");
    line.setSelection(6, 5);
    MentionTools::insertIntoTextEditingControllerText("@Lin", line);
    EXPECT_EQ(line.text(), "hello @Lin");
    EXPECT_EQ(line.cursorPosition(), 10);

    QTextEdit edit;
    edit.setPlainText("ab");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(1);
    edit.setTextCursor(cursor);
    MentionTools::insertIntoTextEditingControllerText("X", edit);
    EXPECT_EQ(edit.toPlainText(), "aXb");
    EXPECT_EQ(edit.textCursor().position(), 2);
}
