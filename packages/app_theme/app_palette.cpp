#include "app_theme/app_palette.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_fonts.h"
#include "app_theme/app_text_style.h"
#include "app_theme/theme_data.h"

#include <QApplication>
#include <QPalette>

namespace app_theme {

void AppPalette::apply(QApplication &app)
{
    AppFonts::ensureRegistered();
    const ThemeData &theme = themeData();
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(AppColors::window));
    palette.setColor(QPalette::Base, QColor::fromRgba(AppColors::window));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textStandard));
    palette.setColor(QPalette::Text, theme.cursorColor);
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(AppColors::textStandard));
    palette.setColor(QPalette::Highlight, theme.selectionColor);
    palette.setColor(QPalette::HighlightedText, QColor::fromRgba(AppColors::textHighlight));
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(AppColors::textSecondary));
    app.setPalette(palette);
    app.setFont(AppTextStyle::standard().font());
}

} // namespace app_theme
