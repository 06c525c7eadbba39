#include "app_theme/input_theme_in_dialog_theme_provider.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"

namespace app_theme {

void InputThemeInDialogThemeProvider::apply(QWidget *dialogFrame)
{
    ThemeDataHelper::installScope(dialogFrame, [](ThemeData theme) {
        theme.extensions = ThemeExtensions{};
        theme.extensions.input = InputTheme{QColor::fromRgba(AppColors::ruleStrong)};
        return theme;
    });
}

} // namespace app_theme
