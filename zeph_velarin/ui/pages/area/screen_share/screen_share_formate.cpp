#include "ui/pages/area/screen_share/screen_share_formate.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/screen_share_select.h"

#include <QHBoxLayout>
#include <QPainter>

namespace zeph {

ScreenShareFormate::ScreenShareFormate(ScreenShareBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_dimensions(new ScreenShareSelect(bloc, ScreenShareSelect::SelectType::dimensions, this))
    , m_frameRate(new ScreenShareSelect(bloc, ScreenShareSelect::SelectType::frameRate, this))
{
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(24);
    row->addWidget(m_dimensions, 1);
    row->addWidget(m_frameRate, 1);
}

void ScreenShareFormate::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::textBright));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

} // namespace zeph
