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

void BoxedTextWithIconBack::press()
{
    tapped(rect().center());
}

BoxedTextWithIconBack *BoxedTextWithIconBack::shownIn(const QWidget *page)
{
    if (page == nullptr || !page->isVisible()) {
        return nullptr;
    }
    for (auto *back : page->findChildren<BoxedTextWithIconBack *>()) {
        if (back->isVisible()) {
            return back;
        }
    }
    return nullptr;
}

} // namespace ui
