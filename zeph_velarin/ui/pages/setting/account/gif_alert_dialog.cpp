#include "ui/pages/setting/account/gif_alert_dialog.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/style_sheets.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

QString GifAlertDialog::text(bool avatar)
{
    return QStringLiteral("想要设置个性化的动态") + (avatar ? QStringLiteral("头像") : QStringLiteral("横幅"))
        + QStringLiteral("？") + QStringLiteral("申请认证") + QStringLiteral("即可支持上传GIF动图");
}

GifAlertDialog::GifAlertDialog(bool avatar, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(avatar ? QStringLiteral("gifAlertAvatar") : QStringLiteral("gifAlertBanner"));
    setFixedWidth(350);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(0);
    layout->addWidget(new ui::FixedText(
        {.text = kTitle, .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(12);
    auto *explanation = new QLabel(text(avatar));
    explanation->setWordWrap(true);
    explanation->setFont(AppTextStyle::of(14, 400, AppColors::textSecondary).font());
    explanation->setStyleSheet(QStringLiteral("color:%1;").arg(app_theme::cssColour(AppColors::textSecondary)));
    layout->addWidget(explanation);
    layout->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (auto *route = ui::DialogRoute::of(this)) {
                                          route->pop();
                                      }
                                  }});
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_apply = new ui::BoxedText({.text = kTitle,
                                 .style = AppTextStyle::of(16, 400, AppColors::textHighlight),
                                 .height = 24,
                                 .action = [this] {
                                     if (auto *route = ui::DialogRoute::of(this)) {
                                         route->pop(true);
                                     }
                                 }});
    m_apply->setObjectName(QStringLiteral("gifAlertApply"));
    row->addWidget(m_apply);
    layout->addLayout(row);
}

void GifAlertDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace zeph
