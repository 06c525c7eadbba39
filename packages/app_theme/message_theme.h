#pragma once

#include <QColor>
#include <QString>
#include "app_theme/app_colors.h"

#include <optional>

namespace app_theme {

/// Theme extension of message rows: the timeline's values by default; the pinned-message list
/// uses `pinned()`.
struct MessageTheme {
    QColor dateTimeTextColor = QColor::fromRgba(AppColors::textFaint);
    QColor cardBackgroundColor = QColor::fromRgba(AppColors::panel);
    QColor cardIconBackgroundColor = QColor::fromRgba(AppColors::rule);
    qreal cardMaxWidth = 336;
    qreal cardMinWidth = 220;
    qreal cardTitleMaxWidth = 216;
    qreal inviteCardWidth = 320;
    qreal suffixWidth = 96;
    bool showReactions = true;

    [[nodiscard]] static MessageTheme timeline() { return MessageTheme{}; }
    [[nodiscard]] static MessageTheme pinned();
    /// Field by field toward `other`; the result always shows reactions. Without `other`, this theme.
    [[nodiscard]] MessageTheme lerp(const std::optional<MessageTheme> &other, qreal t) const;
    /// The diagnostic text (the reactions flag is not part of it).
    [[nodiscard]] QString toString() const;

    friend bool operator==(const MessageTheme &, const MessageTheme &) = default;
};

} // namespace app_theme

class QWidget;

namespace app_theme {
/// The pinned-message list's scope: its subtree sees only the pinned `MessageTheme`.
void installTopMessageTheme(QWidget *widget);
} // namespace app_theme
