#include "ui/pages/channel_invitation/channel_invitation_wrapper.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zeph {

ChannelInvitationWrapper::ChannelInvitationWrapper(QWidget *column, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(column);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void ChannelInvitationWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, QColor::fromRgba(app_theme::AppColors::lightCard));
}

} // namespace zeph
