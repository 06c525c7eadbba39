#pragma once

#include <QRgb>

namespace app_theme {

/// The invitation dialog's and the access-member pickers' own shades (few views use them).
struct InvitationColors {
    static constexpr QRgb dialog = 0xFFFFFFFF;       // the light dialog's background
    static constexpr QRgb rowHover = 0x0F000000;     // a light row under the pointer (6 %)
    static constexpr QRgb rowPressed = 0x08000000;   // and pressed: less than hovered
    static constexpr QRgb rowBorder = 0x1A000000;    // the thin border of a hovered light row
    static constexpr QRgb rowOuter = 0xFFF0F0F0;     // a light row's outer plate while hovered
    static constexpr QRgb nameHover = 0xFF1A1A1A;    // a light row's name while hovered
    static constexpr QRgb name = 0xFF4D4D4D;         // and at rest
    static constexpr QRgb panel = 0xFFF7F7F7;        // the picker's light cards
    static constexpr QRgb linkBox = 0xFFF2F2F2;      // the box holding the invitation link
};

} // namespace app_theme
