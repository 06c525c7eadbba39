#include "uikit/inputs/input_formatter.h"
#include "uikit/inputs/text_length.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

std::optional<QString> run(const QList<InputFormatter> &formatters, const QString &before, const QString &proposed,
                           bool hadSelection = false)
{
    const auto result = InputFormatters::apply(formatters, {{before, int(before.size())}, {proposed, int(proposed.size())}, hadSelection});
    return result ? std::optional<QString>(result->text) : std::nullopt;
}

TEST(TextLength, CountsUserPerceivedCharacters)
{
    EXPECT_EQ(charLength(QStringLiteral("abc")), 3);
    EXPECT_EQ(charLength(QStringLiteral("中文")), 2);
    EXPECT_EQ(charLength(QStringLiteral("👍🏽")), 1);                  // skin-tone modifier
    EXPECT_EQ(charLength(QStringLiteral("e\u0301")), 1);              // combining accent
    EXPECT_EQ(charLength(QStringLiteral("👨‍👩‍👧")), 1);                    // joined family
    EXPECT_EQ(leftChars(QStringLiteral("a👍🏽b"), 2), QStringLiteral("a👍🏽"));
    EXPECT_EQ(counterText(QStringLiteral("abc"), 20), QStringLiteral("3/20"));
    EXPECT_EQ(counterText(QStringLiteral("abc"), 0), QStringLiteral("3/0"));
}

TEST(InputFormatters, SingleLineFiltersInOrder)
{
    struct Case {
        const char *name;
        int max;
        InputCharacterLimitation limitation;
        QString before;
        QString proposed;
        std::optional<QString> expected;
    };
    const QString nineteen(19, QLatin1Char('x'));
    const QString twenty(20, QLatin1Char('x'));
    const QList<Case> cases{
        {"paste past the limit keeps the first", 20, InputCharacterLimitation::none, nineteen, nineteen + "ab",
         nineteen + "a"},
        {"full text refuses a lengthening edit", 20, InputCharacterLimitation::none, twenty, twenty + "a", std::nullopt},
        {"emoji with modifier counts one", 2, InputCharacterLimitation::none, "", "a👍🏽b", "a👍🏽"},
        {"digits only keeps digits", 0, InputCharacterLimitation::digitsOnly, "", "a1b2c3", "123"},
        {"alphanumerics drop underscore space and Chinese", 0, InputCharacterLimitation::alphanumericsOnly, "",
         "a_b c中1", "abc1"},
        {"limit runs before the digit filter", 15, InputCharacterLimitation::digitsOnly, "",
         QString(15, QLatin1Char('q')) + "123", ""},
        {"no limit at zero", 0, InputCharacterLimitation::none, "", QString(50, QLatin1Char('y')),
         QString(50, QLatin1Char('y'))},
        {"line breaks removed before counting", 4, InputCharacterLimitation::none, "", "ab\ncd\r\n", "abcd"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(InputFormatters::singleLine(c.max, c.limitation), c.before, c.proposed), c.expected) << c.name;
    }
}

TEST(InputFormatters, FullTextWithSelectionIsReplacedThenCut)
{
    const QString twenty(20, QLatin1Char('x'));
    EXPECT_EQ(run(InputFormatters::singleLine(20, InputCharacterLimitation::none), twenty, twenty + "ab", true),
              twenty);
}

TEST(InputFormatters, CharacterFilterKeepsCursorAfterTheSameCharacters)
{
    const auto result = InputFormatters::apply({InputFormatters::digitsOnly()}, {{"", 0}, {"1a2b3", 3}, false});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, QStringLiteral("123"));
    EXPECT_EQ(result->cursor, 2);
}

} // namespace
} // namespace ui
