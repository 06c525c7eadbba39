#pragma once

#include <QString>
#include <QStringList>

namespace app_theme {

/// The two font families every text style names: the interface font (covering Chinese) and the
/// colour emoji fallback. They are aliases that `ensureRegistered` points at the installed fonts.
class AppFonts {
public:
    static inline const QString interfaceFamily = QStringLiteral("new_app_font");
    static inline const QString emojiFamily = QStringLiteral("app_emoji");

    /// Registers both families once per process (idempotent; needs a QGuiApplication).
    /// False when the interface font could not be found; text then falls back to the system font.
    static bool ensureRegistered();

    /// {"new_app_font", "app_emoji"}: what a style's font asks for.
    [[nodiscard]] static QStringList families();
};

} // namespace app_theme
