#pragma once

class QWidget;

namespace app_theme {

/// Puts an application dialog's frame under the surrounding theme with its extensions replaced
/// by exactly one: `InputTheme` with the rule colour `ruleStrong`.
class InputThemeInDialogThemeProvider {
public:
    static void apply(QWidget *dialogFrame);
};

} // namespace app_theme
