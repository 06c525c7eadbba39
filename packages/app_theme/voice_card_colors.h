#pragma once

#include <QRgb>

namespace app_theme {

/// The voice band's cards: the half-transparent pills over a member's picture (the share buttons,
/// the "互动" button) and the share player's empty ground, kept apart from `AppColors` so only the
/// band depends on them.
struct VoiceCardColors {
    static constexpr QRgb pill = 0x8C000000;
    static constexpr QRgb pillHover = 0x5A000000;
    static constexpr QRgb pillPressed = 0xBE000000;
    static constexpr QRgb clear = 0x00000000;
    static constexpr QRgb playerGround = 0xFF000000;
};

} // namespace app_theme
