#include "uikit/settings/setting_main_header.h"

#include "uikit/boxed_rows/boxed_row.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>

using app_theme::AppColors;

namespace ui {

SettingMainHeader::SettingMainHeader(const QString &title, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(36);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 0, 0);
    row->addWidget(new FixedTextRow(
        new FixedText({.text = title, .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard), .height = 22, .maxLines = 1}), 22));
}

} // namespace ui
