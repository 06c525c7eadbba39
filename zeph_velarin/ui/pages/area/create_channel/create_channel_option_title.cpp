#include "ui/pages/area/create_channel/create_channel_option_title.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

namespace zeph {

CreateChannelOptionTitle::CreateChannelOptionTitle(const QString &text, QWidget *parent)
    : ui::FixedText(
          {.text = text, .style = app_theme::AppTextStyle::of(14, 500, app_theme::AppColors::lightTextSecondary), .height = 20, .maxLines = 1},
          parent)
{
}

} // namespace zeph
