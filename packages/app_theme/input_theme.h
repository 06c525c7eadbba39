#pragma once

#include <QColor>
#include <QString>

namespace app_theme {

/// Theme extension: the resting colour of the rule under input fields.
struct InputTheme {
    QColor inputUnderlineColor = QColor::fromRgba(0xFF282828);

    /// Blends the colour linearly towards `other` by `t` (0..1).
    [[nodiscard]] InputTheme lerp(const InputTheme &other, qreal t) const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const InputTheme &, const InputTheme &) = default;
};

} // namespace app_theme
