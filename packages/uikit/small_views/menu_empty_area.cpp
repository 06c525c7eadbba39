#include "uikit/small_views/menu_empty_area.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

MenuEmptyArea::MenuEmptyArea(const QString &text, QWidget *parent)
    : FixedText(FixedTextProps{.text = text, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textSecondary), .width = 156},
                parent)
{
    setFixedWidth(156);
}

} // namespace ui
