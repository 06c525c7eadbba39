#pragma once

#include <QColor>
#include <QFont>

#include <optional>
#include "app_theme/app_colors.h"

namespace app_theme {

/// The application's text style: always the "new_app_font" family with the "app_emoji" fallback,
/// a colour and, each optional, a pixel size, a weight (100..900) and a line height factor.
struct AppTextStyle {
    QColor color = QColor::fromRgba(AppColors::textSecondary);
    std::optional<qreal> size;
    std::optional<int> weight;
    std::optional<qreal> lineHeight;

    [[nodiscard]] static AppTextStyle of(std::optional<qreal> size, std::optional<int> weight, QRgb color,
                                         std::optional<qreal> lineHeight = std::nullopt);
    /// 14 px, weight 400, `textStandard`: the standard style.
    [[nodiscard]] static AppTextStyle standard();

    [[nodiscard]] AppTextStyle withColor(const QColor &newColor) const;
    [[nodiscard]] AppTextStyle withSize(qreal newSize) const;
    [[nodiscard]] AppTextStyle withWeight(int newWeight) const;

    /// The font to draw with; a style without a size uses 14 px.
    [[nodiscard]] QFont font() const;
    [[nodiscard]] qreal pixelSize() const { return size.value_or(14.0); }

    friend bool operator==(const AppTextStyle &, const AppTextStyle &) = default;
};

} // namespace app_theme
