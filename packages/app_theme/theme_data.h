#pragma once

#include "app_theme/input_theme.h"
#include "app_theme/light_dialog_theme.h"
#include "app_theme/message_theme.h"
#include "app_theme/app_colors.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace app_theme {

/// The extensions a theme may carry; a missing one is absent, not defaulted.
struct ThemeExtensions {
    std::optional<InputTheme> input;
    std::optional<LightDialogTheme> lightDialog;
    std::optional<MessageTheme> message;

    friend bool operator==(const ThemeExtensions &, const ThemeExtensions &) = default;
};

/// How scroll bars look; `scrollAreaStyleSheet` and `scrollBarStyleSheet` (style_sheets.h) turn
/// it into the one style sheet every scroll area uses.
struct ScrollBarTheme {
    bool thumbAlwaysVisible = true;
    qreal thickness = 4;
    qreal radius = 4;
    QColor thumbColor = QColor::fromRgba(AppColors::hoverVeil);
    bool trackVisible = false;
    QColor trackColor = QColor::fromRgba(AppColors::transparent);
    qreal minThumbLength = 20;
    /// Space left free above and below the track.
    qreal endMargin = 0;

    /// Pop-up panels over the composer (emoji, stickers, mentions).
    [[nodiscard]] static ScrollBarTheme panel();
    /// The composer's own text area, on its faint track.
    [[nodiscard]] static ScrollBarTheme composer();
    /// The stacked message list.
    [[nodiscard]] static ScrollBarTheme stackedList();

    friend bool operator==(const ScrollBarTheme &, const ScrollBarTheme &) = default;
};

/// The window's theme: fonts, scroll bars, text selection and the extensions views read.
struct ThemeData {
    QString fontFamily;
    QStringList fontFamilyFallback;
    ScrollBarTheme scrollBar;
    QColor cursorColor = QColor::fromRgba(AppColors::textStandard);
    QColor selectionColor = QColor::fromRgba(AppColors::faintLine);
    QColor selectionHandleColor = QColor::fromRgba(AppColors::ruleStrong);
    ThemeExtensions extensions;

    friend bool operator==(const ThemeData &, const ThemeData &) = default;
};

/// The shared dark theme, without extensions (created once).
[[nodiscard]] const ThemeData &themeData();

/// `themeData` with the extensions the root view adds: `MessageTheme` and `InputTheme`
/// with the rule colour `rule`.
[[nodiscard]] ThemeData appThemeData();

} // namespace app_theme
