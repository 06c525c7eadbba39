#include "app_theme/app_text_style.h"

#include "app_theme/app_fonts.h"
#include "app_theme/app_colors.h"

namespace app_theme {
namespace {

QFont::Weight toQtWeight(int cssWeight)
{
    // Qt 6 weights use the same 100..900 scale as the styles.
    return static_cast<QFont::Weight>(qBound(100, cssWeight, 900));
}

} // namespace

AppTextStyle AppTextStyle::of(std::optional<qreal> size, std::optional<int> weight, QRgb color,
                              std::optional<qreal> lineHeight)
{
    AppTextStyle style;
    style.size = size;
    style.weight = weight;
    style.color = QColor::fromRgba(color);
    style.lineHeight = lineHeight;
    return style;
}

AppTextStyle AppTextStyle::standard()
{
    return of(14, 400, AppColors::textStandard);
}

AppTextStyle AppTextStyle::withColor(const QColor &newColor) const
{
    AppTextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

AppTextStyle AppTextStyle::withSize(qreal newSize) const
{
    AppTextStyle copy = *this;
    copy.size = newSize;
    return copy;
}

AppTextStyle AppTextStyle::withWeight(int newWeight) const
{
    AppTextStyle copy = *this;
    copy.weight = newWeight;
    return copy;
}

QFont AppTextStyle::font() const
{
    AppFonts::ensureRegistered();
    QFont font;
    font.setFamilies(AppFonts::families());
    font.setPixelSize(qMax(1, qRound(pixelSize())));
    font.setWeight(toQtWeight(weight.value_or(400)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace app_theme
