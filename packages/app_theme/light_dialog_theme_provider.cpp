#include "app_theme/light_dialog_theme_provider.h"

#include "app_theme/theme_data_helper.h"
#include "app_theme/app_colors.h"

namespace app_theme {

void LightDialogThemeProvider::apply(QWidget *subtree)
{
    ThemeDataHelper::installScope(subtree, [](ThemeData theme) {
        theme.extensions.lightDialog = LightDialogTheme{};
        theme.scrollBar.thumbColor = QColor::fromRgba(AppColors::lightTextSecondary);
        return theme;
    });
}

} // namespace app_theme
