#include "ui/pages/chat/send_bar/send_bar_tooltip.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_icon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;

SendBarTooltip::SendBarTooltip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SendBarTooltip"));
}

QSize SendBarTooltip::sizeHint() const
{
    const QFontMetrics metrics(app_theme::AppTextStyle::of(12, 400, AppColors::textStandard).font());
    return {std::min(metrics.horizontalAdvance(kText) + 44, 420), 28};
}

QRect SendBarTooltip::closeRect() const
{
    return {width() - 24, (height() - 14) / 2, 14, 14};
}

void SendBarTooltip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, QColor::fromRgba(AppColors::raised));
    const auto style = app_theme::AppTextStyle::of(12, 400, AppColors::textStandard);
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QRect textRect(10, 0, width() - 44, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(kText, Qt::ElideRight, textRect.width()));
    ui::FixedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/tooltip_dismiss.svg");
    props.size = 14;
    ui::FixedIcon::paint(painter, closeRect().topLeft(), props);
}

void SendBarTooltip::mouseReleaseEvent(QMouseEvent *event)
{
    if (closeRect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
        Q_EMIT closeClicked();
    }
}

} // namespace zeph
