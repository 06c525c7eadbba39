#include "uikit/dialogs/network_lost_dialog.h"

#include "uikit/dialogs/network_lost_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

NetworkLostDialog::NetworkLostDialog(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new NetworkLostIcon, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    layout->addWidget(new FixedTextRow(new FixedText({.text = QStringLiteral("网络连接已中断"),
                                                      .style = app_theme::AppTextStyle::of(20, 500, AppColors::textBright),
                                                      .height = 28, .maxLines = 1}),
                                       28, Qt::AlignHCenter));
    layout->addSpacing(10);
    layout->addWidget(new FixedTextRow(new FixedText({.text = QStringLiteral("请检查你的网络"),
                                                      .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard),
                                                      .height = 20, .maxLines = 1}),
                                       20, Qt::AlignHCenter));
    layout->addStretch(1);
}

} // namespace ui
