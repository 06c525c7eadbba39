#include "uikit/text_and_icons/icon_color_type.h"
#include "app_theme/app_colors.h"

#include <array>

using app_theme::AppColors;

namespace ui {
namespace {

struct Row {
    IconColorType type;
    const char *name;
};

constexpr std::array kNames{
    Row{IconColorType::normal, "normal"},
    Row{IconColorType::error, "error"},
    Row{IconColorType::confirm, "confirm"},
    Row{IconColorType::search, "search"},
    Row{IconColorType::searchClose, "searchClose"},
    Row{IconColorType::checked, "checked"},
    Row{IconColorType::fixed, "fixed"},
    Row{IconColorType::switchToggle, "switchToggle"},
    Row{IconColorType::microphone, "microphone"},
    Row{IconColorType::lightDialogIconButton, "lightDialogIconButton"},
    Row{IconColorType::darkDialogIconButton, "darkDialogIconButton"},
};

QColor c(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}

} // namespace

QString toString(IconColorType type)
{
    for (const Row &row : kNames) {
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
        return {base, c(AppColors::textHighlight), c(AppColors::textSecondary), c(AppColors::textHighlight)};
    case IconColorType::error:
        return {c(AppColors::error), c(AppColors::errorHover), c(AppColors::errorPressed), c(AppColors::errorHover)};
    case IconColorType::confirm:
        return {c(AppColors::positive), c(AppColors::positiveHover), c(AppColors::positivePressed), c(AppColors::positive)};
    case IconColorType::microphone:
        return {c(AppColors::textStandard), c(AppColors::textHighlight), c(AppColors::textSecondary), c(AppColors::textStandard)};
    case IconColorType::switchToggle:
        return {c(AppColors::cyan), c(AppColors::cyanHover), c(AppColors::cyanPressed), c(AppColors::cyan)};
    case IconColorType::searchClose:
        return {c(AppColors::raised), c(AppColors::textHighlight), c(AppColors::rule), c(AppColors::rule)};
    case IconColorType::search:
        return {c(AppColors::textSecondary), c(AppColors::textHighlight), c(AppColors::rule), c(AppColors::rule)};
    case IconColorType::checked:
        return {c(AppColors::accent), c(AppColors::accentHover), c(AppColors::accentPressed), std::nullopt};
    case IconColorType::fixed:
        return {base, base, base, base};
    case IconColorType::lightDialogIconButton:
        return {c(AppColors::lightTextSecondary), c(AppColors::lightText), c(AppColors::lightTextSecondary), c(AppColors::lightTextSecondary)};
    case IconColorType::darkDialogIconButton:
        return {c(AppColors::lightIconBase), c(AppColors::lightText), c(AppColors::lightTextSecondary), c(AppColors::lightTextSecondary)};
    }
    return {base, base, base, base};
}

} // namespace ui
