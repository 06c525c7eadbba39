#pragma once

#include <QRgb>

namespace app_theme {

/// The share viewer's shades, kept apart from `AppColors` so only the viewer depends on them.
struct ShareViewerColors {
    /// Behind the video and the full-screen viewer.
    static constexpr QRgb backdrop = 0xFF000000;
    /// The bars' gradient at their outer edge (80 % black) and where it fades out.
    static constexpr QRgb barShade = 0xCC000000;
    static constexpr QRgb barShadeClear = 0x00000000;
    /// The paused preview's notice: its line and the quieter line under it.
    static constexpr QRgb notice = 0xFFFFFFFF;
    static constexpr QRgb noticeHint = 0x80FFFFFF;
    /// "loading..."
    static constexpr QRgb loading = 0xFFFFFFFF;
};

} // namespace app_theme
