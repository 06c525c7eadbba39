#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/widgets/user/user_widgets_test_support.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace zeph;

namespace {

// A body long enough to wrap over many lines, with chips and style marks on most of them.
QString longBody()
{
    QString body;
    for (int i = 0; i < 24; ++i) {
        body += QStringLiteral("line %1 with (met)u%2(met) and **bold** words ").arg(i).arg(i % 3);
        if (i % 5 == 4) {
            body += u'\n';
        }
    }
    return body;
}

// `count` paragraphs of `length` characters (their line breaks not counted): a bold word, then
// plain words.
QString paragraphs(int count, int length)
{
    static const QString kWords = QStringLiteral("lorem ipsum dolor sit amet consectetur ");
    QStringList list;
    for (int p = 0; p < count; ++p) {
        QString paragraph = QStringLiteral("**p%1** ").arg(p, 3, 10, QLatin1Char('0'));
        while (paragraph.size() < length) {
            paragraph += kWords[paragraph.size() % kWords.size()];
        }
        list << paragraph;
    }
    return list.join(u'\n');
}

// One paragraph of about `length` characters mixing what shapes and breaks differently: chips,
// style marks, a tab, wide letters, a combining mark, an emoji, punctuation.
QString longParagraph(int length)
{
    static const QStringList kUnits{
        QStringLiteral("lorem "), QStringLiteral("ipsum "), QStringLiteral("(met)u1(met) "), QStringLiteral("**bold words** "),
        QStringLiteral("dolor\tsit "), QString::fromUtf8("中文的字符 "), QString::fromUtf8("cafe\u0301 "), QString::fromUtf8("🙂 "),
        QStringLiteral("*it* "), QStringLiteral("consectetur, "), QStringLiteral("(amet) "), QStringLiteral("AVAWAY "),
    };
    QString body;
    for (int i = 0; body.size() < length; ++i) {
        body += kUnits[(i * 7) % kUnits.size()];
    }
    return body;
}

// Where the caret of every `step`th body offset (and of the last) is drawn.
std::vector<QPoint> carets(RichEditingController &controller, RichTextFieldBasic *field, int step = 1)
{
    const TextSelection kept = controller.selection();
    std::vector<QPoint> points;
    const int size = int(controller.text().size());
    for (int at = 0; at <= size; at = at < size ? std::min(at + step, size) : size + 1) {
        controller.setSelection(TextSelection::collapsed(at));
        points.push_back(field->getCursorRelativePosition().value_or(QPoint(-1, -1)));
    }
    controller.setSelection(kept);
    return points;
}

class TextFieldPaintTest : public testing::Test {
protected:
    TextFieldPaintTest()
    {
        for (int i = 0; i < 3; ++i) {
            m_users.put(user_widgets_test::person(QStringLiteral("u%1").arg(i), QStringLiteral("成员%1").arg(i)));
        }
        UserSource::setCurrent(&m_users);
        m_controller.loadMentionConfig();
        m_window.resize(360, 800);
    }
    ~TextFieldPaintTest() override { UserSource::setCurrent(nullptr); }

    RichTextFieldBasic *makeField(int stretchLength = RichTextFieldBasic::Props{}.stretchLength)
    {
        auto *field = new RichTextFieldBasic({&m_controller, {}, 1, 9999, 14, stretchLength}, &m_window);
        field->setGeometry(0, 0, 300, 20); // the width first: the lines, so the height, follow it
        field->resize(300, field->sizeHint().height());
        return field;
    }

    user_widgets_test::FakeUserSource m_users;
    RichEditingController m_controller;
    QWidget m_window;
};

TEST_F(TextFieldPaintTest, APartOfTheFieldPaintsAsTheSamePartOfTheWholeField)
{
    m_controller.setValue({longBody(), TextSelection::collapsed(5), {}});
    RichTextFieldBasic *field = makeField();
    ASSERT_GT(field->lineCount(), 10);
    const QImage whole = field->grab().toImage();
    const int h = field->height();
    // Scrolled strips as a scroll view exposes them, some cutting through a line of chips.
    const QList<QRect> strips{{0, 0, 300, 96}, {0, 37, 300, 96}, {0, h / 2 + 5, 300, 40},
                              {0, h - 96, 300, 96}, {0, h / 3, 300, 1}, {120, h / 4, 90, 50}};
    for (const QRect &strip : strips) {
        SCOPED_TRACE(QStringLiteral("strip at %1,%2 %3x%4").arg(strip.x()).arg(strip.y()).arg(strip.width()).arg(strip.height()).toStdString());
        EXPECT_EQ(field->grab(strip).toImage(), whole.copy(strip));
    }
}

TEST_F(TextFieldPaintTest, AFieldThatFollowedEveryEditPaintsAsANewOne)
{
    m_controller.setValue({longBody(), TextSelection::collapsed(3), {}});
    RichTextFieldBasic *field = makeField();
    (void)field->grab();
    // Edits that move chips, moves of the caret alone, a selection, and a renamed member whose
    // chip grows while only the caret moves.
    m_controller.replaceSelection(QStringLiteral("inserted before every chip "));
    (void)field->grab();
    m_controller.setSelection(TextSelection::collapsed(40));
    (void)field->grab();
    m_controller.setSelection({10, 90});
    (void)field->grab();
    m_users.put(user_widgets_test::person(QStringLiteral("u1"), QStringLiteral("改了名字的成员")));
    m_controller.setSelection(TextSelection::collapsed(12));
    field->resize(300, field->sizeHint().height());
    const QImage followed = field->grab().toImage();

    RichTextFieldBasic *fresh = makeField();
    EXPECT_EQ(fresh->displayText(), field->displayText());
    EXPECT_EQ(fresh->lineCount(), field->lineCount());
    EXPECT_EQ(fresh->getCursorRelativePosition(), field->getCursorRelativePosition());
    EXPECT_EQ(fresh->grab().toImage(), followed);
}

TEST_F(TextFieldPaintTest, AKeystrokeLaysOutOnlyTheParagraphItChanges)
{
    constexpr int kLength = 150;
    const int paragraph20 = 20 * (kLength + 1);
    struct Case {
        const char *name;
        int caret;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int layouts;
    };
    const Case cases[] = {
        {"a letter mid-paragraph", paragraph20 + 75, Qt::Key_X, Qt::NoModifier, 1},
        {"a letter ending a paragraph", paragraph20 + kLength, Qt::Key_X, Qt::NoModifier, 1},
        {"a line break splitting it", paragraph20 + 75, Qt::Key_Return, Qt::ShiftModifier, 2},
        {"a backspace joining it to the one before", paragraph20, Qt::Key_Backspace, Qt::NoModifier, 1},
        {"a delete on the last paragraph", 39 * (kLength + 1) + 3, Qt::Key_Delete, Qt::NoModifier, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_controller.setValue({paragraphs(40, kLength), TextSelection::collapsed(c.caret), {}});
        RichTextFieldBasic *field = makeField();
        (void)field->displayText();
        const RichTextFieldBasic::LayoutCounts before = field->layoutCounts();
        QTest::keyClick(field, c.key, c.modifiers);
        (void)field->grab();
        const RichTextFieldBasic::LayoutCounts after = field->layoutCounts();
        EXPECT_EQ(after.layouts - before.layouts, c.layouts);
        EXPECT_LE(after.characters - before.characters, 2 * (kLength + 1) + 1);

        RichTextFieldBasic *fresh = makeField();
        field->resize(300, field->sizeHint().height());
        EXPECT_EQ(fresh->lineCount(), field->lineCount());
        EXPECT_EQ(fresh->grab().toImage(), field->grab().toImage());
        delete fresh;
        delete field;
    }
}

// Paragraphs laid out one by one break their lines where one layout of the whole body does:
// every caret sits where that layout puts it.
TEST_F(TextFieldPaintTest, CaretsSitWhereOneLayoutOfTheWholeBodyPutsThem)
{
    const QString bodies[] = {
        QStringLiteral("short\n\n") + QString(700, u'x') + QStringLiteral(" tail\n")
            + QStringLiteral("words and more words\tand a tab ").repeated(60) + QStringLiteral("\nend\n"),
        // One long paragraph, laid out in stretches: kerned capitals, a combining mark, wide
        // letters, an emoji and punctuation around the places it may be cut.
        QString::fromUtf8("AVAWAY Te cafe\u0301 中文的字符 🙂 (amet) consectetur, x\ty ").repeated(90),
        // Ideographs without spaces, with their punctuation, which no line may begin with.
        QString::fromUtf8("这是一个很长的段落，没有空格所以只能在汉字之间断开。「引号」里的字、顿号和句号。").repeated(80),
        // Right-to-left first, then mixed: every paragraph reads in the direction the body starts in.
        QString::fromUtf8("שלום עולם hello there\nworld مرحبا بكم in text 123 אבג.\n").repeated(12),
    };
    for (const QString &plain : bodies) {
        m_controller.setValue({plain, TextSelection::collapsed(0), {}});
        RichTextFieldBasic *field = makeField();
        field->resize(300, field->sizeHint().height());

        QString display = plain;
        display.replace(u'\n', QChar::LineSeparator);
        QTextLayout whole(display, field->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        whole.setTextOption(option);
        whole.beginLayout();
        qreal y = 0;
        for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine()) {
            line.setLineWidth(300 - 8);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        whole.endLayout();

        EXPECT_EQ(field->lineCount(), whole.lineCount());
        const std::vector<QPoint> shown = carets(m_controller, field);
        for (int at = 0; at <= display.size(); ++at) {
            const QTextLine line = whole.lineForTextPosition(at);
            ASSERT_TRUE(line.isValid());
            const QPoint expected = QPointF(4 + line.cursorToX(at), 4 + line.y()).toPoint();
            ASSERT_EQ(shown[size_t(at)], expected) << "offset " << at;
        }
        delete field;
    }
}

// Edits of every kind, each compared with a field that lays the resulting body out afresh.
TEST_F(TextFieldPaintTest, AnEditedFieldMatchesOneLaidOutAfresh)
{
    const QString body = longBody() + u'\n' + paragraphs(2, 1300) + u'\n' + longBody();
    struct Case {
        const char *name;
        std::function<void(RichEditingController &)> edit;
    };
    const Case cases[] = {
        {"typing in a long paragraph",
         [](RichEditingController &c) {
             for (int i = 0; i < 30; ++i) {
                 c.setSelection(TextSelection::collapsed(1500 + i * 37));
                 c.replaceSelection(i % 3 ? QStringLiteral("y") : QStringLiteral("wide words "));
             }
         }},
        {"a bold mark that styles the rest",
         [](RichEditingController &c) {
             c.setSelection(TextSelection::collapsed(700));
             c.replaceSelection(QStringLiteral("**"));
         }},
        {"a selection across paragraphs deleted",
         [](RichEditingController &c) {
             c.setSelection({600, 2900});
             c.replaceSelection({});
         }},
        {"a long paste with line breaks",
         [](RichEditingController &c) {
             c.setSelection(TextSelection::collapsed(2000));
             c.replaceSelection(paragraphs(4, 900));
         }},
        {"a chip inserted and the first line emptied",
         [](RichEditingController &c) {
             c.setSelection({0, 40});
             c.replaceSelection(QStringLiteral("(met)u2(met)\n"));
         }},
        {"everything deleted", [](RichEditingController &c) {
             c.setSelection({0, int(c.text().size())});
             c.replaceSelection({});
         }},
    };
    for (const int width : {300, 90}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 at width %2").arg(QLatin1String(c.name)).arg(width).toStdString());
            m_controller.setValue({body, TextSelection::collapsed(0), {}});
            RichTextFieldBasic *field = makeField();
            field->resize(width, field->height());
            (void)field->grab();
            c.edit(m_controller);
            field->resize(width, field->sizeHint().height());
            m_controller.setSelection({5, int(m_controller.text().size() / 2)});
            const QImage edited = field->grab().toImage();

            RichTextFieldBasic *fresh = makeField();
            fresh->resize(width, 20);
            fresh->resize(width, fresh->sizeHint().height());
            EXPECT_EQ(fresh->lineCount(), field->lineCount());
            const std::vector<QPoint> expected = carets(m_controller, fresh, 17);
            const std::vector<QPoint> shown = carets(m_controller, field, 17);
            ASSERT_EQ(expected.size(), shown.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(expected[i], shown[i]) << "offset " << i * 17;
            }
            EXPECT_EQ(fresh->grab().toImage(), edited);
            delete fresh;
            delete field;
        }
    }
}

// A long paragraph laid out in stretches breaks, places and paints every line as one layout of
// the paragraph does (a field whose stretches are longer than the body), through edits at and
// across the stretches' ends.
TEST_F(TextFieldPaintTest, AParagraphInStretchesMatchesItLaidOutWhole)
{
    // Words between spaces, and ideographs, which break between any two of them.
    const QString bodies[] = {
        QStringLiteral("a short paragraph\n") + longParagraph(3000) + QStringLiteral("\nthe last"),
        QString::fromUtf8("开头\n") + QString::fromUtf8("这是一个很长的段落，没有空格所以只能在汉字之间断开。**粗体**的字和(met)u1(met)成员，"
                                                       "then a few words between spaces; 最后还有一些字。").repeated(30),
    };
    // `at` is a stretch's start in the middle of the long paragraph, `next` the one after it.
    struct Case {
        const char *name;
        std::function<void(RichEditingController &, int at, int next)> edit;
    };
    const auto type = [](RichEditingController &c, int at, const QString &text) {
        c.setSelection(TextSelection::collapsed(at));
        c.replaceSelection(text);
    };
    const Case cases[] = {
        {"a letter at a stretch's start", [&](RichEditingController &c, int at, int) { type(c, at, QStringLiteral("x")); }},
        {"a letter ending the stretch before", [&](RichEditingController &c, int at, int) { type(c, at - 1, QStringLiteral("x")); }},
        {"words that wrap into the next stretch",
         [&](RichEditingController &c, int at, int) { type(c, at - 2, QStringLiteral("some widening words ")); }},
        {"a backspace joining a stretch's first word to the word before",
         [](RichEditingController &c, int at, int) {
             c.setSelection({at - 1, at});
             c.replaceSelection({});
         }},
        {"a stretch's first word shortened, so it moves up into the stretch before",
         [](RichEditingController &c, int at, int) {
             const int space = int(c.text().indexOf(u' ', at));
             c.setSelection({at, space > at && space < at + 15 ? space : at + 1});
             c.replaceSelection(QStringLiteral("i"));
         }},
        {"a deletion that joins two stretches",
         [](RichEditingController &c, int at, int next) {
             c.setSelection({at - 40, next + 40});
             c.replaceSelection({});
         }},
        {"typing that grows a stretch until it splits",
         [&](RichEditingController &c, int at, int) {
             for (int i = 0; i < 200; ++i) {
                 type(c, at + 10 + i, i % 9 == 8 ? QStringLiteral(" ") : QStringLiteral("y"));
             }
         }},
        {"a chip at a stretch's start", [&](RichEditingController &c, int at, int) { type(c, at, QStringLiteral("(met)u2(met) ")); }},
        {"a bold mark that styles the rest", [&](RichEditingController &c, int at, int) { type(c, at + 3, QStringLiteral("**")); }},
        {"a paste with line breaks", [&](RichEditingController &c, int at, int) { type(c, at + 5, paragraphs(3, 500)); }},
    };
    for (const QString &body : bodies) {
        for (const int width : {300, 120}) {
            for (const Case &c : cases) {
                SCOPED_TRACE(QStringLiteral("%1 at width %2 in %3").arg(QLatin1String(c.name)).arg(width).arg(body.left(4)).toStdString());
                const bool keystroke = &c == &cases[0];
                const bool moveUp = QLatin1String(c.name).contains(QLatin1String("moves up"));
                if (moveUp && &body != &bodies[0]) {
                    continue; // the words body has the short lines it needs
                }
                m_controller.setValue({body, TextSelection::collapsed(0), {}});
                RichTextFieldBasic *whole = makeField(1 << 30);
                RichTextFieldBasic *cut = makeField(150);
                for (RichTextFieldBasic *field : {whole, cut}) {
                    field->resize(width, 20);
                    field->resize(width, field->sizeHint().height());
                    (void)field->grab();
                }
                const QList<int> starts = cut->layoutStarts();
                ASSERT_GT(starts.size(), 10);
                // A stretch's start in the middle, and for the shortened word one whose line before
                // has room for a letter.
                qsizetype middle = starts.size() / 2;
                while (moveUp && middle + 2 < starts.size()) {
                    m_controller.setSelection(TextSelection::collapsed(starts[middle] - 1));
                    if (body.at(starts[middle] - 1) == u' ' && whole->getCursorRelativePosition().value_or(QPoint()).x() < width - 30) {
                        break;
                    }
                    ++middle;
                }
                const int at = starts[middle];
                const int next = starts[middle + 1];
                ASSERT_NE(body.at(at - 1), u'\n'); // inside a long paragraph
                const qsizetype laidOutBefore = cut->layoutCounts().characters;
                c.edit(m_controller, at, next);
                (void)cut->displayText();
                if (keystroke && &body == &bodies[0]) {
                    // The first keystroke in a stretch laid out afresh cuts it in two; the next
                    // lays out a stretch of the cut length. (Among ideographs a letter may push
                    // one of them onto every later line: the rest is laid out, as it must be.)
                    const qsizetype first = cut->layoutCounts().characters - laidOutBefore;
                    type(m_controller, at + 1, QStringLiteral("x"));
                    (void)cut->displayText();
                    const qsizetype next = cut->layoutCounts().characters - laidOutBefore - first;
                    EXPECT_LT(first, 1200); // of 3,000
                    EXPECT_LT(next, 600);
                }
                // Stretches that grew are cut again.
                const QList<int> after = cut->layoutStarts();
                EXPECT_GT(after.size(), whole->layoutStarts().size() + 5);
                for (qsizetype i = 1; i < after.size(); ++i) {
                    EXPECT_LE(after[i] - after[i - 1], 4 * 150) << "the stretch at " << after[i - 1];
                }
                if (moveUp) {
                    m_controller.setSelection(TextSelection::collapsed(at));
                    const int y = whole->getCursorRelativePosition().value_or(QPoint()).y();
                    m_controller.setSelection(TextSelection::collapsed(at - 1));
                    ASSERT_EQ(y, whole->getCursorRelativePosition().value_or(QPoint()).y()) << "the word stayed on its line";
                }
                for (RichTextFieldBasic *field : {whole, cut}) {
                    field->resize(width, field->sizeHint().height());
                }
                ASSERT_EQ(cut->lineCount(), whole->lineCount());
                const std::vector<QPoint> expected = carets(m_controller, whole);
                const std::vector<QPoint> shown = carets(m_controller, cut);
                ASSERT_EQ(expected.size(), shown.size());
                for (size_t i = 0; i < expected.size(); ++i) {
                    ASSERT_EQ(expected[i], shown[i]) << "offset " << i;
                }
                // A selection across several stretches, its edges inside them.
                m_controller.setSelection({at - 333, at + 517});
                EXPECT_EQ(cut->grab().toImage(), whole->grab().toImage());
                // The caret going down and up across the stretches' ends.
                for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                    std::vector<int> moves[2];
                    for (int f = 0; f < 2; ++f) {
                        m_controller.setSelection(TextSelection::collapsed(at + 7));
                        for (int i = 0; i < 12; ++i) {
                            QTest::keyClick(f == 0 ? whole : cut, key);
                            moves[f].push_back(m_controller.selection().extentOffset);
                        }
                    }
                    EXPECT_EQ(moves[1], moves[0]);
                    EXPECT_NE(moves[0].front(), moves[0].back());
                }
                delete cut;
                delete whole;
            }
        }
    }
}

} // namespace
