#pragma once

#include <QColor>
#include <QString>
#include "app_theme/app_colors.h"

namespace app_theme {

/// Theme extension: the resting colour of the rule under input fields.
struct InputTheme {
    QColor inputUnderlineColor = QColor::fromRgba(AppColors::rule);

    /// Blends the colour linearly towards `other` by `t` (0..1).
    [[nodiscard]] InputTheme lerp(const InputTheme &other, qreal t) const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const InputTheme &, const InputTheme &) = default;
};

} // namespace app_theme
