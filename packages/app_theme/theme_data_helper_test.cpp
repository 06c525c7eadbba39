#include "app_theme/input_theme_in_dialog_theme_provider.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "app_theme/theme_data_helper.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace app_theme;

namespace {

struct ThemedTree : ::testing::Test {
    QWidget root;
    QWidget *light = new QWidget(&root);
    QWidget *dialog = new QWidget(light);
    QWidget *input = new QWidget(dialog);
    void SetUp() override { ThemeDataHelper::installAppTheme(&root); }
};

} // namespace

TEST_F(ThemedTree, InputThemeOutsideWrappersIsTheRootRuleColour)
{
    EXPECT_EQ(ThemeDataHelper::getTheme<InputTheme>(input).inputUnderlineColor.rgba(), 0xFF282828u);
    EXPECT_FALSE(ThemeDataHelper::lightDialog(input));
}

TEST_F(ThemedTree, LightProviderAddsTheMarkAndKeepsOtherExtensions)
{
    LightDialogThemeProvider::apply(light);
    EXPECT_TRUE(ThemeDataHelper::lightDialog(input));
    EXPECT_EQ(ThemeDataHelper::getTheme<InputTheme>(input).inputUnderlineColor.rgba(), 0xFF282828u);
    EXPECT_EQ(ThemeDataHelper::themeOf(input).scrollBar.thumbColor.rgba(), 0x66000000u);
    EXPECT_NO_THROW((void)ThemeDataHelper::getTheme<MessageTheme>(input));
}

TEST_F(ThemedTree, DialogWrapperReplacesExtensionsEvenUnderALightSubtree)
{
    LightDialogThemeProvider::apply(light);
    InputThemeInDialogThemeProvider::apply(dialog);
    EXPECT_FALSE(ThemeDataHelper::lightDialog(input));
    EXPECT_EQ(ThemeDataHelper::getTheme<InputTheme>(input).inputUnderlineColor.rgba(), 0xFF404040u);
    EXPECT_THROW((void)ThemeDataHelper::getTheme<MessageTheme>(input), ThemeDataError);
}

TEST_F(ThemedTree, ReparentedSubtreeSeesItsNewSurroundings)
{
    QWidget lightPanel;
    ThemeDataHelper::installAppTheme(&lightPanel);
    LightDialogThemeProvider::apply(&lightPanel);
    input->setParent(&lightPanel);
    EXPECT_TRUE(ThemeDataHelper::lightDialog(input));
}

TEST(InputThemeTest, BlendsLinearlyAndNamesItsField)
{
    const InputTheme dark{QColor::fromRgba(0xFF000000)};
    const InputTheme grey{QColor::fromRgba(0xFF646464)};
    EXPECT_EQ(dark.lerp(grey, 0.5).inputUnderlineColor.rgba(), 0xFF323232u);
    EXPECT_EQ(InputTheme{}.toString(), QStringLiteral("InputTheme(inputUnderlineColor: 0xFF282828)"));
}
