#pragma once

#include <QRgb>

namespace app_theme {

/// The membership dialog's and page's own colours (the drawn pictures).
struct MembershipColors {
    static constexpr QRgb goldLight = 0xFFF3D9A4;   // member pictures, light end
    static constexpr QRgb goldDeep = 0xFFB98A3E;    // member pictures, deep end
    static constexpr QRgb plainLight = 0xFF4A4F5A;  // non-member pictures, light end
    static constexpr QRgb plainDeep = 0xFF2A2D33;   // non-member pictures, deep end
    static constexpr QRgb codeShade = 0x96000000;   // over an expired QR code
    static constexpr QRgb stripShade = 0x46000000;  // under the page's member strip
};

} // namespace app_theme
