#pragma once

#include <QColor>
#include "app_theme/app_colors.h"

namespace app_theme {

/// Theme extension of the message timeline, with the values the root view installs.
struct MessageTheme {
    QColor dateTimeTextColor = QColor::fromRgba(AppColors::textFaint);
    QColor cardBackgroundColor = QColor::fromRgba(AppColors::panel);
    QColor cardIconBackgroundColor = QColor::fromRgba(AppColors::rule);
    qreal cardMaxWidth = 336;
    qreal cardMinWidth = 220;
    qreal cardTitleMaxWidth = 216;
    qreal inviteCardWidth = 320;
    qreal suffixWidth = 96;
    bool showsCards = true;

    friend bool operator==(const MessageTheme &, const MessageTheme &) = default;
};

} // namespace app_theme
