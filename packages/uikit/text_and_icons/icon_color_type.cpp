#include "uikit/text_and_icons/icon_color_type.h"
#include "app_theme/app_colors.h"

#include <array>

using app_theme::AppColors;

namespace ui {
namespace {

struct IconColorRow {
    IconColorType type;
    const char *name;
};

constexpr std::array kNames{
    IconColorRow{IconColorType::normal, "normal"},
    IconColorRow{IconColorType::error, "error"},
    IconColorRow{IconColorType::confirm, "confirm"},
    IconColorRow{IconColorType::search, "search"},
    IconColorRow{IconColorType::searchClose, "searchClose"},
    IconColorRow{IconColorType::checked, "checked"},
    IconColorRow{IconColorType::fixed, "fixed"},
    IconColorRow{IconColorType::switchToggle, "switchToggle"},
    IconColorRow{IconColorType::microphone, "microphone"},
    IconColorRow{IconColorType::lightDialogIconButton, "lightDialogIconButton"},
    IconColorRow{IconColorType::darkDialogIconButton, "darkDialogIconButton"},
};

QColor iconColour(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

} // namespace

QString toString(IconColorType type)
{
    for (const IconColorRow &row : kNames) {
        if (row.type == type) {
            return QStringLiteral("IconColorType.") + QLatin1String(row.name);
        }
    }
    return QStringLiteral("IconColorType.unknown");
}

IconColorGroup iconColorGroup(IconColorType type, const QColor &base)
{
    switch (type) {
    case IconColorType::normal:
        return {base, iconColour(AppColors::textHighlight), iconColour(AppColors::textSecondary), iconColour(AppColors::textHighlight)};
    case IconColorType::error:
        return {iconColour(AppColors::error), iconColour(AppColors::errorHover), iconColour(AppColors::errorPressed), iconColour(AppColors::errorHover)};
    case IconColorType::confirm:
        return {iconColour(AppColors::positive), iconColour(AppColors::positiveHover), iconColour(AppColors::positivePressed), iconColour(AppColors::positive)};
    case IconColorType::microphone:
        return {iconColour(AppColors::textStandard), iconColour(AppColors::textHighlight), iconColour(AppColors::textSecondary), iconColour(AppColors::textStandard)};
    case IconColorType::switchToggle:
        return {iconColour(AppColors::cyan), iconColour(AppColors::cyanHover), iconColour(AppColors::cyanPressed), iconColour(AppColors::cyan)};
    case IconColorType::searchClose:
        return {iconColour(AppColors::raised), iconColour(AppColors::textHighlight), iconColour(AppColors::rule), iconColour(AppColors::rule)};
    case IconColorType::search:
        return {iconColour(AppColors::textSecondary), iconColour(AppColors::textHighlight), iconColour(AppColors::rule), iconColour(AppColors::rule)};
    case IconColorType::checked:
        return {iconColour(AppColors::accent), iconColour(AppColors::accentHover), iconColour(AppColors::accentPressed), std::nullopt};
    case IconColorType::fixed:
        return {base, base, base, base};
    case IconColorType::lightDialogIconButton:
        return {iconColour(AppColors::lightTextSecondary), iconColour(AppColors::lightText), iconColour(AppColors::lightTextSecondary), iconColour(AppColors::lightTextSecondary)};
    case IconColorType::darkDialogIconButton:
        return {iconColour(AppColors::lightIconBase), iconColour(AppColors::lightText), iconColour(AppColors::lightTextSecondary), iconColour(AppColors::lightTextSecondary)};
    }
    return {base, base, base, base};
}

} // namespace ui
