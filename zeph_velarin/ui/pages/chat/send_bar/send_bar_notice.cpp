#include "ui/pages/chat/send_bar/send_bar_notice.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

#include <QPainter>

namespace zeph {

using app_theme::AppColors;

SendBarNotice::SendBarNotice(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("SendBarNotice"));
    setFixedHeight(48);
}

void SendBarNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const auto style = app_theme::AppTextStyle::of(16, 400, AppColors::textSecondary);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QRect line(10, 0, width() - 20, 36);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(m_text, Qt::ElideRight, line.width()));
    painter.fillRect(QRect(10, 37, width() - 20, 1), QColor::fromRgba(AppColors::rule));
}

} // namespace zeph
