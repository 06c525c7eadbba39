#include "app_theme/theme_data.h"

#include "app_theme/app_fonts.h"
#include "app_theme/app_colors.h"

namespace app_theme {

ScrollBarTheme ScrollBarTheme::panel()
{
    ScrollBarTheme bar;
    bar.thickness = 6;
    bar.radius = 3;
    bar.thumbColor = QColor::fromRgba(AppColors::panelThumb);
    return bar;
}

ScrollBarTheme ScrollBarTheme::composer()
{
    ScrollBarTheme bar = panel();
    bar.thumbColor = QColor::fromRgba(AppColors::switchTrack);
    bar.trackVisible = true;
    bar.trackColor = QColor::fromRgba(AppColors::tagFill);
    bar.minThumbLength = 16;
    return bar;
}

ScrollBarTheme ScrollBarTheme::stackedList()
{
    ScrollBarTheme bar;
    bar.thickness = 5;
    bar.radius = 2;
    bar.thumbColor = QColor::fromRgba(AppColors::slateThumb);
    bar.minThumbLength = 24;
    bar.endMargin = 7;
    return bar;
}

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
