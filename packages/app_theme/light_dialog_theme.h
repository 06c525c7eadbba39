#pragma once

#include <QString>

namespace app_theme {

/// Theme extension whose presence marks a white "light" dialog subtree.
struct LightDialogTheme {
    bool lightDialog = true;

    /// Blending always gives a light theme.
    [[nodiscard]] LightDialogTheme lerp(const LightDialogTheme &, qreal) const { return {}; }
    [[nodiscard]] QString toString() const { return QStringLiteral("LightDialogTheme(lightDialog: true)"); }

    friend bool operator==(const LightDialogTheme &, const LightDialogTheme &) = default;
};

} // namespace app_theme
