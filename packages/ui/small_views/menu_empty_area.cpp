#include "ui/small_views/menu_empty_area.h"

namespace ui {

MenuEmptyArea::MenuEmptyArea(const QString &text, QWidget *parent)
    : FixedText(FixedTextProps{.text = text, .style = app_theme::AppTextStyle::of(14, 400, 0x80FFFFFF), .width = 156},
                parent)
{
    setFixedWidth(156);
}

} // namespace ui
