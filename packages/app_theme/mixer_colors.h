#pragma once

#include <QRgb>

namespace app_theme {

/// The voice strip's frame shades (the connection's quality) and its popups, kept apart from
/// `AppColors` so the few voice views that use them are all that depends on them.
struct MixerColors {
    /// Out of a voice channel.
    static constexpr QRgb idle = 0xFF3A3A3A;
    static constexpr QRgb idleHover = 0xFF4A4A4A;
    static constexpr QRgb idlePressed = 0xFF2E2E2E;
    /// A good or unknown connection.
    static constexpr QRgb good = 0xFF4FA1ED;
    static constexpr QRgb goodHover = 0xFF7AB9F2;
    static constexpr QRgb goodPressed = 0xFF3A82C6;
    /// A delay over 100 ms.
    static constexpr QRgb middle = 0xFFF0A030;
    static constexpr QRgb middleHover = 0xFFF4BA63;
    static constexpr QRgb middlePressed = 0xFFC98121;
    /// A delay over 300 ms.
    static constexpr QRgb bad = 0xFFDD3131;
    static constexpr QRgb badHover = 0xFFE66060;
    static constexpr QRgb badPressed = 0xFFB42424;
    /// The strip's inner fill and the popups' dark background.
    static constexpr QRgb stripFill = 0xFF1B1B1B;
    static constexpr QRgb popupFill = 0xFF111111;
    /// The status line of a connected channel.
    static constexpr QRgb statusGood = 0xFF68DE0C;
    /// A setting item under the pointer.
    static constexpr QRgb itemHover = 0x1AFFFFFF;
};

} // namespace app_theme
