#pragma once

#include <QRgb>

namespace app_theme {

/// The shades of featured banners, kept apart from `AppColors` so the few views that use them are
/// all that depends on them.
struct BannerColors {
    /// The foot of a big banner's caption gradient (80 % black).
    static constexpr QRgb captionShade = 0xCC000000;
    /// The darkening over a small banner's blurred band (20 % black).
    static constexpr QRgb bandShade = 0x33000000;
};

} // namespace app_theme
