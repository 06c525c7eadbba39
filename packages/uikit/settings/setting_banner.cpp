#include "uikit/settings/setting_banner.h"

#include "uikit/boxed_rows/boxed_row.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>

using app_theme::AppColors;

namespace ui {

SettingBanner::SettingBanner(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FixedTextRow(
        new FixedText({.text = title, .style = app_theme::AppTextStyle::of(20, 400, AppColors::textStandard), .height = 28, .maxLines = 1}), 28));
}

} // namespace ui
