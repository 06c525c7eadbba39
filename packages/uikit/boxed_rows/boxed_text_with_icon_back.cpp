#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "app_theme/app_colors.h"

using app_theme::AppColors;

namespace ui {

BoxedTextWithIconBack::BoxedTextWithIconBack(std::function<void()> action, QWidget *parent)
    : BoxedTextWithIcon(
          BoxedTextWithIconProps{
              .icon = QStringLiteral("assets/vectors/area/big_chevron.svg"),
              .iconColor = QColor::fromRgba(AppColors::textHighlight),
              .text = QStringLiteral("返回"),
              .style = app_theme::AppTextStyle::standard(),
              .centred = true,
              .action = std::move(action),
              .spacing = 4,
          },
          parent)
{
}

} // namespace ui
