#include "ui/pages/area/screen_share/screen_share_title.h"

#include "app_theme/app_colors.h"
#include "ui/pages/area/screen_share/screen_share_title_invite.h"
#include "ui/pages/area/screen_share/share_icon.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QHBoxLayout>
#include <QPainter>

namespace zeph {

namespace {
const QString kTitle = QStringLiteral("屏幕共享");
} // namespace

ScreenShareTitle::ScreenShareTitle(std::function<void()> onInvite, QWidget *parent)
    : QWidget(parent)
    , m_invite(new ScreenShareTitleInvite(std::move(onInvite), this))
{
    setFixedHeight(kHeight);
    auto *badge = new ShareIcon(QStringLiteral("assets/vectors/screen_share/screen_share_beta.svg"), QSize(34, 16), this);
    auto *mark = new ShareIcon(QStringLiteral("assets/vectors/screen_share/screen_share_question.svg"), QSize(16, 16), this);
    mark->setObjectName(QStringLiteral("ScreenShareTitleQuestion"));
    ui::TooltipWrapperProps tip;
    tip.text = kHelpTip;
    tip.maxSize = QSizeF(180, 200);
    tip.maxLines = 3;
    tip.offset = QPointF(0, -5);
    new ui::TooltipWrapper(mark, tip);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(int(share_paint::textWidth(kTitle, 18, 500)) + 8, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(badge);
    row->addWidget(mark);
    row->addStretch();
    row->addWidget(m_invite);
}

void ScreenShareTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    share_paint::text(painter, QRectF(0, 0, share_paint::textWidth(kTitle, 18, 500) + 2, height()), kTitle,
                      QColor::fromRgba(app_theme::AppColors::lightText), 18, 500);
}

} // namespace zeph
