#include "ui/pages/area/screen_share/screen_share_dialog.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/screen_share_buttons.h"
#include "ui/pages/area/screen_share/screen_share_formate.h"
#include "ui/pages/area/screen_share/screen_share_sources.h"
#include "ui/pages/area/screen_share/screen_share_title.h"
#include "ui/pages/area/screen_share/screen_share_vip_info.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

int ScreenShareDialog::heightFor(int available)
{
    return available >= kTallHeight + 40 ? kTallHeight : kShortHeight;
}

ScreenShareDialog::ScreenShareDialog(ScreenShareBloc &bloc, Actions actions, int height, QWidget *parent)
    : QWidget(parent)
    , m_title(new ScreenShareTitle(actions.invite, this))
    , m_vip(new ScreenShareVipInfo(bloc, actions.upgrade, this))
    , m_formats(new ScreenShareFormate(bloc, this))
    , m_sources(new ScreenShareSources(bloc, this))
    , m_buttons(new ScreenShareButtons(bloc, actions.stopLoopback, actions.close, this))
{
    setObjectName(QStringLiteral("ScreenShareDialog"));
    setFixedSize(kWidth, height);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(14);
    column->addWidget(m_title);
    column->addWidget(m_vip);
    column->addWidget(m_formats);
    column->addWidget(m_sources, 1);
    column->addWidget(m_buttons);
}

void ScreenShareDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::AppColors::sharePanel));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

} // namespace zeph
