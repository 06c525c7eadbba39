#include "app_theme/message_theme.h"
#include "app_theme/theme_data_helper.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace app_theme;

TEST(MessageThemeTest, PinnedValuesLerpAndDiagnosticText)
{
    const MessageTheme timeline = MessageTheme::timeline();
    const MessageTheme pinned = MessageTheme::pinned();
    EXPECT_EQ(timeline.suffixWidth, 96);
    EXPECT_TRUE(timeline.showReactions);
    EXPECT_EQ(pinned.suffixWidth, 36);
    EXPECT_FALSE(pinned.showReactions);
    EXPECT_EQ(pinned.dateTimeTextColor.rgba(), 0x80FFFFFFu);
    EXPECT_EQ(pinned.cardMaxWidth, 238);

    // Without another theme nothing changes; between two, the middle, and reactions always on.
    EXPECT_EQ(pinned.lerp(std::nullopt, 0.5), pinned);
    const MessageTheme half = timeline.lerp(pinned, 0.5);
    EXPECT_EQ(half.suffixWidth, 66);
    EXPECT_EQ(half.cardMaxWidth, 287);
    EXPECT_TRUE(half.showReactions);
    EXPECT_EQ(timeline.lerp(pinned, 1.0).dateTimeTextColor, pinned.dateTimeTextColor);

    const QString text = timeline.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("MyCardTheme(dateTimeTextColor: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("cardMaxWidth: 336cardMinWidth: 220")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("suffixWidth: 96)")));
    EXPECT_FALSE(text.contains(QStringLiteral("eaction")));
}

TEST(MessageThemeTest, PinnedScopeReplacesTheExtensionsOfItsSubtree)
{
    QWidget root;
    ThemeDataHelper::installAppTheme(&root);
    auto *pinnedList = new QWidget(&root);
    auto *row = new QWidget(pinnedList);
    installTopMessageTheme(pinnedList);
    EXPECT_EQ(ThemeDataHelper::getTheme<MessageTheme>(&root), MessageTheme::timeline());
    EXPECT_EQ(ThemeDataHelper::getTheme<MessageTheme>(row), MessageTheme::pinned());
    EXPECT_FALSE(ThemeDataHelper::themeOf(row).extensions.input.has_value());
}
