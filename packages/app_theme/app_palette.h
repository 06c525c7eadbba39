#pragma once

class QApplication;

namespace app_theme {

/// Applies the dark theme to the whole application: default font, text, cursor and selection
/// colours. Call once at start-up, after the application object exists.
class AppPalette {
public:
    static void apply(QApplication &app);
};

} // namespace app_theme
