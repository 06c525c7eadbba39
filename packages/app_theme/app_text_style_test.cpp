#include "app_theme/app_fonts.h"
#include "app_theme/app_text_style.h"
#include "app_theme/font_colors_type.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace app_theme;

TEST(AppTextStyleTest, FontUsesTheAliasFamiliesAndResolvesToTheCjkFont)
{
    ASSERT_TRUE(AppFonts::ensureRegistered());
    const QFont font = AppTextStyle::of(14, 500, 0xFFDCDCDC).font();
    EXPECT_EQ(font.families(), (QStringList{"new_app_font", "app_emoji"}));
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x4E2D))); // 中
}

TEST(AppTextStyleTest, ModifiersCopyTheStyle)
{
    const AppTextStyle base = AppTextStyle::of(16, 400, 0xFF4FA1ED);
    EXPECT_EQ(FontColorsType::disabled(base).color.rgba(), 0x80FFFFFFu);
    EXPECT_EQ(FontColorsType::highlight(base).color.rgba(), 0xFFEEEEEEu);
    EXPECT_EQ(FontColorsType::bold(base).weight, 700);
    EXPECT_EQ(FontColorsType::medium(base).size, 16);
    const AppTextStyle error = FontColorsType::error(base);
    EXPECT_EQ(error.size, 12);
    EXPECT_EQ(error.color.rgba(), 0xFFDD3131u);
}
