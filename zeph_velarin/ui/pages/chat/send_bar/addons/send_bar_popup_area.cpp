#include "ui/pages/chat/send_bar/addons/send_bar_popup_area.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

SendBarPopupArea::SendBarPopupArea(QList<QWidget *> items, QWidget *parent)
    : QWidget(parent)
    , m_items(std::move(items))
{
    setObjectName(QStringLiteral("SendBarPopupArea"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);
    for (QWidget *item : m_items) {
        column->addWidget(item);
    }
}

void SendBarPopupArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, QColor::fromRgba(AppColors::panel));
    painter.setPen(QColor::fromRgba(AppColors::ruleStrong));
    painter.drawPath(path);
}

} // namespace zeph
