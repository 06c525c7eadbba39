#include "ui/boxed_rows/boxed_text_with_icon_back.h"

namespace ui {

BoxedTextWithIconBack::BoxedTextWithIconBack(std::function<void()> action, QWidget *parent)
    : BoxedTextWithIcon(
          BoxedTextWithIconProps{
              .icon = QStringLiteral("assets/vectors/area/big_chevron.svg"),
              .iconColor = QColor::fromRgba(0xFFEEEEEE),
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
