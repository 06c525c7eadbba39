#pragma once

#include <QRgb>

namespace app_theme {

/// The dark interface's palette, as 32-bit ARGB values.
struct AppColors {
    static constexpr QRgb textStandard = 0xFFDCDCDC;
    static constexpr QRgb textHighlight = 0xFFEEEEEE;
    static constexpr QRgb textSecondary = 0x80FFFFFF;
    static constexpr QRgb accent = 0xFF4FA1ED;
    static constexpr QRgb accentHover = 0xFF86C3F4;
    static constexpr QRgb accentPressed = 0xFF1D579D;
    static constexpr QRgb error = 0xFFDD3131;
    static constexpr QRgb errorHover = 0xFFFF534A;
    static constexpr QRgb errorPressed = 0xFFBF021C;
    static constexpr QRgb panel = 0xFF202020;
    static constexpr QRgb rule = 0xFF282828;
    static constexpr QRgb window = 0xFF121212;
    static constexpr QRgb greyMark = 0xFF606060;
    static constexpr QRgb online = 0xFF00B176;
};

} // namespace app_theme
