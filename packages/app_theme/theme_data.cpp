#include "app_theme/theme_data.h"

#include "app_theme/app_fonts.h"
#include "app_theme/app_colors.h"

namespace app_theme {

const ThemeData &themeData()
{
    static const ThemeData data = [] {
        ThemeData theme;
        theme.fontFamily = AppFonts::interfaceFamily;
        theme.fontFamilyFallback = {AppFonts::emojiFamily};
        return theme;
    }();
    return data;
}

ThemeData appThemeData()
{
    ThemeData theme = themeData();
    theme.extensions.message = MessageTheme{};
    theme.extensions.input = InputTheme{QColor::fromRgba(AppColors::rule)};
    return theme;
}

} // namespace app_theme
