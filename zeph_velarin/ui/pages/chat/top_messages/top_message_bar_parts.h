#pragma once

#include "app_theme/app_colors.h"

namespace zeph::top_message_bar_parts {

using app_theme::AppColors;

inline constexpr int kBarRow = 20;

inline QFont barFont()
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace zeph::top_message_bar_parts
