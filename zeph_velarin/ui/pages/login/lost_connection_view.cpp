#include "ui/pages/login/lost_connection_view.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/login/auth_bloc.h"
#include "logic/bloc/login/login2_bloc.h"
#include "ui/pages/login/login_view_parts.h"
#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/login/login_page_back_area.h"

#include <QLabel>
#include <QPixmap>

namespace zeph {

namespace {

using zeph::login_view_parts::fill;

} // namespace

// ---- page 4 ----

LostConnectionView::LostConnectionView(PageAction back, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/network_lost.webp"))).scaled(160, 160));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("网络连接已中断"), .style = app_theme::AppTextStyle::of(20, 700, app_theme::AppColors::textBright),
                                         .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("请检查你的网络后重试"),
                                         .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary), .centred = true},
                                        this),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(new LoginPageBackArea(std::move(back), this));
}

} // namespace zeph
