#include "ui/buttons/button_type.h"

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
        return row(true, 0xFF4FA1ED, 0xFF86C3F4, 0xFF1D579D, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, 0x80FFFFFF, 0x0DFFFFFF);
    case ButtonType::colorSecondarySquareButton:
        return row(false, 0x1AFFFFFF, 0x33FFFFFF, 0x0DFFFFFF, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, 0x80FFFFFF, 0x0DFFFFFF);
    case ButtonType::colorPrimarySquareButton:
        return row(false, 0xFF4FA1ED, 0xFF86C3F4, 0xFF1D579D, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, 0x80FFFFFF, 0x0DFFFFFF);
    case ButtonType::colorNormalDefaultSquareButton:
        return row(false, 0x0D000000, 0xFF4FA1ED, 0xFF1D579D, 0xFF808080, 0xFFEEEEEE, 0xFFEEEEEE, 0x0D000000, 0x0DFFFFFF);
    case ButtonType::colorLightNormalDefaultSquareButton:
        return row(false, 0x00000000, 0x00000000, 0x00000000, 0x66000000, 0xFF000000, 0x66000000, 0x66000000, 0x00000000);
    case ButtonType::colorLightConfirmButton:
        return row(true, 0xFF4FA1ED, 0xFF86C3F4, 0xFF1D579D, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, 0x66000000);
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
