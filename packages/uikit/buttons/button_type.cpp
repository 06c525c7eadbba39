#include "uikit/buttons/button_type.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {
namespace {

ButtonColors row(bool pill, QRgb bg, QRgb bgHover, QRgb bgPressed, QRgb label, QRgb labelHover, QRgb labelPressed,
                 QRgb labelOff, QRgb bgOff)
{
    const auto c = [](QRgb v) { return QColor::fromRgba(v); };
    return {pill, c(bg), c(bgHover), c(bgPressed), c(label), c(labelHover), c(labelPressed), c(labelOff), c(bgOff)};
}

} // namespace

ButtonColors buttonColors(ButtonType type)
{
    switch (type) {
    case ButtonType::colorPrimaryCircleButton:
        return row(true, AppColors::accent, AppColors::accentHover, AppColors::accentPressed, AppColors::textHighlight, AppColors::textHighlight, AppColors::textHighlight, AppColors::textSecondary, AppColors::pressVeil);
    case ButtonType::colorSecondarySquareButton:
        return row(false, AppColors::hoverVeil, AppColors::faintLine, AppColors::pressVeil, AppColors::textHighlight, AppColors::textHighlight, AppColors::textHighlight, AppColors::textSecondary, AppColors::pressVeil);
    case ButtonType::colorPrimarySquareButton:
        return row(false, AppColors::accent, AppColors::accentHover, AppColors::accentPressed, AppColors::textHighlight, AppColors::textHighlight, AppColors::textHighlight, AppColors::textSecondary, AppColors::pressVeil);
    case ButtonType::colorNormalDefaultSquareButton:
        return row(false, AppColors::lightPressVeil, AppColors::accent, AppColors::accentPressed, AppColors::midGrey, AppColors::textHighlight, AppColors::textHighlight, AppColors::lightPressVeil, AppColors::pressVeil);
    case ButtonType::colorLightNormalDefaultSquareButton:
        return row(false, AppColors::transparent, AppColors::transparent, AppColors::transparent, AppColors::lightTextSecondary, AppColors::lightText, AppColors::lightTextSecondary, AppColors::lightTextSecondary, AppColors::transparent);
    case ButtonType::colorLightConfirmButton:
        return row(true, AppColors::accent, AppColors::accentHover, AppColors::accentPressed, AppColors::textHighlight, AppColors::textHighlight, AppColors::textHighlight, AppColors::textHighlight, AppColors::lightTextSecondary);
    }
    return {};
}

QString toString(ButtonType type)
{
    static const char *const names[] = {"colorPrimaryCircleButton", "colorSecondarySquareButton",
                                        "colorPrimarySquareButton", "colorNormalDefaultSquareButton",
                                        "colorLightNormalDefaultSquareButton", "colorLightConfirmButton"};
    return QStringLiteral("ButtonType.") + QLatin1String(names[static_cast<int>(type)]);
}

} // namespace ui
