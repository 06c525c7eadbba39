#include "uikit/buttons/button_setting.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/boxed_rows/fixed_text_row.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

ButtonSetting::ButtonSetting(const QString &title, const QString &content, qreal contentHeight, qreal contentWidth,
                             Qt::Alignment contentAlignment, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *titleText = new FixedText({.text = title, .style = app_theme::AppTextStyle::of(18, 500, AppColors::textHighlight)});
    column->addWidget(new FixedTextRow(titleText, 28));
    column->addSpacing(6);
    FixedTextProps body;
    body.text = content;
    body.style = app_theme::AppTextStyle::of(14, 400, AppColors::textSecondary, 1.5);
    body.width = contentWidth;
    body.ellipsis = false;
    auto *bodyText = new FixedText(body);
    bodyText->setFixedSize(qCeil(contentWidth), qCeil(contentHeight));
    auto *contentRow = new QWidget;
    contentRow->setFixedHeight(qCeil(contentHeight));
    auto *row = new QHBoxLayout(contentRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bodyText, 0, contentAlignment | Qt::AlignLeft);
    row->addStretch();
    column->addWidget(contentRow);
}

ButtonSetting *ButtonSetting::areaBanner(QWidget *parent)
{
    return new ButtonSetting(QStringLiteral("域横幅"),
                             QStringLiteral("可上传小于 10 MB 的 PNG、JPG，\n建议使用至少436*260大小的图片"), 88, 143,
                             Qt::AlignTop, parent);
}

} // namespace ui
