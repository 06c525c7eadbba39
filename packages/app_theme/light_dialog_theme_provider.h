#pragma once

class QWidget;

namespace app_theme {

/// Marks a subtree as a light dialog or panel: adds `LightDialogTheme` (other extensions stay)
/// and darkens the scroll bar thumb to `lightTextSecondary`.
class LightDialogThemeProvider {
public:
    static void apply(QWidget *subtree);
};

} // namespace app_theme
