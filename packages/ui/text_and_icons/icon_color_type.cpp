#include "ui/text_and_icons/icon_color_type.h"

#include <array>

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
        return {base, c(0xFFEEEEEE), c(0x80FFFFFF), c(0xFFEEEEEE)};
    case IconColorType::error:
        return {c(0xFFDD3131), c(0xFFFF534A), c(0xFFBF021C), c(0xFFFF534A)};
    case IconColorType::confirm:
        return {c(0xFF68DE0C), c(0xFF8EED43), c(0xFF4FBA07), c(0xFF68DE0C)};
    case IconColorType::microphone:
        return {c(0xFFDCDCDC), c(0xFFEEEEEE), c(0x80FFFFFF), c(0xFFDCDCDC)};
    case IconColorType::switchToggle:
        return {c(0xFF59CFE9), c(0xFFA3E8F2), c(0xFF227C9B), c(0xFF59CFE9)};
    case IconColorType::searchClose:
        return {c(0xFF303030), c(0xFFEEEEEE), c(0xFF282828), c(0xFF282828)};
    case IconColorType::search:
        return {c(0x80FFFFFF), c(0xFFEEEEEE), c(0xFF282828), c(0xFF282828)};
    case IconColorType::checked:
        return {c(0xFF4FA1ED), c(0xFF86C3F4), c(0xFF1D579D), std::nullopt};
    case IconColorType::fixed:
        return {base, base, base, base};
    case IconColorType::lightDialogIconButton:
        return {c(0x66000000), c(0xFF000000), c(0x66000000), c(0x66000000)};
    case IconColorType::darkDialogIconButton:
        return {c(0xFFB8B8B8), c(0xFF000000), c(0x66000000), c(0x66000000)};
    }
    return {base, base, base, base};
}

} // namespace ui
