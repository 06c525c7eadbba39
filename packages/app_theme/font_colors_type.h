#pragma once

#include "app_theme/app_text_style.h"
#include "app_theme/app_colors.h"

namespace app_theme {

/// Modifiers any text style offers; each gives a copy of the style.
class FontColorsType {
public:
    [[nodiscard]] static AppTextStyle disabled(const AppTextStyle &style) { return style.withColor(QColor::fromRgba(AppColors::textSecondary)); }
    [[nodiscard]] static AppTextStyle highlight(const AppTextStyle &style) { return style.withColor(QColor::fromRgba(AppColors::textHighlight)); }
    [[nodiscard]] static AppTextStyle inputHeader(const AppTextStyle &style) { return style.withColor(QColor::fromRgba(AppColors::textStandard)); }
    [[nodiscard]] static AppTextStyle bold(const AppTextStyle &style) { return style.withWeight(700); }
    [[nodiscard]] static AppTextStyle medium(const AppTextStyle &style) { return style.withWeight(500); }
    /// The 12-px red error style, whatever style it is applied to.
    [[nodiscard]] static AppTextStyle error(const AppTextStyle &) { return AppTextStyle::of(12, 400, AppColors::error); }
};

} // namespace app_theme
