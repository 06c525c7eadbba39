#pragma once

#include <QColor>

namespace app_theme {

/// Theme extension of the message timeline, with the values the root view installs.
struct MessageTheme {
    QColor dateTimeTextColor = QColor::fromRgba(0x40FFFFFF);
    QColor cardBackgroundColor = QColor::fromRgba(0xFF202020);
    QColor cardIconBackgroundColor = QColor::fromRgba(0xFF282828);
    qreal cardMaxWidth = 336;
    qreal cardMinWidth = 220;
    qreal cardTitleMaxWidth = 216;
    qreal inviteCardWidth = 320;
    qreal suffixWidth = 96;
    bool showsCards = true;

    friend bool operator==(const MessageTheme &, const MessageTheme &) = default;
};

} // namespace app_theme
