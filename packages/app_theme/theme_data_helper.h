#pragma once

#include "app_theme/theme_data.h"

#include <QString>

#include <functional>
#include <stdexcept>

class QWidget;

namespace app_theme {

/// Raised when a view asks for an extension its theme does not carry.
class ThemeDataError : public std::runtime_error {
public:
    explicit ThemeDataError(const QString &typeName);
};

/// Themes are scoped to widget subtrees: a scope on a widget transforms the theme of its parent
/// chain, so a subtree reparented later still sees the theme of where it now lives.
class ThemeDataHelper {
public:
    using Transform = std::function<ThemeData(ThemeData)>;

    /// Puts `transform` on `widget` (replacing an earlier scope there).
    static void installScope(QWidget *widget, Transform transform);
    /// Installs `appThemeData()` at a window's root.
    static void installAppTheme(QWidget *root);

    /// The theme in force at `widget`: `themeData()` passed through every scope from the top down.
    [[nodiscard]] static ThemeData themeOf(const QWidget *widget);

    template <class T>
    [[nodiscard]] static T getTheme(const QWidget *widget);

    [[nodiscard]] static bool lightDialog(const QWidget *widget);
};

template <>
InputTheme ThemeDataHelper::getTheme<InputTheme>(const QWidget *widget);
template <>
LightDialogTheme ThemeDataHelper::getTheme<LightDialogTheme>(const QWidget *widget);
template <>
MessageTheme ThemeDataHelper::getTheme<MessageTheme>(const QWidget *widget);

} // namespace app_theme
