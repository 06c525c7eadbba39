#pragma once

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/styled_label.h"

#include <QWidget>
#include <QLabel>

namespace zeph::top_message_list_parts {

using app_theme::AppColors;

inline constexpr int kBadgeHeight = 24;

inline QLabel *label(const QString &text, int px, int weight, QRgb color, QWidget *parent = nullptr)
{
    return ui::styledLabel(text, px, color, weight, parent);
}

} // namespace zeph::top_message_list_parts
