#include "ui/pages/login/third_party_login_row.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/pages/login/login_row_parts.h"

namespace zeph {

namespace {

using zeph::login_row_parts::rowLayout;

} // namespace

// ---- WeChat, avatar, button row ----

ThirdPartyLoginRow::ThirdPartyLoginRow(AuthBloc &auth, QWidget *parent)
    : QWidget(parent)
{
    auto *button = new ui::BoxedIcon({.tooltip = {}, .source = QStringLiteral("assets/vectors/login/wechat.svg"), .size = 24,
                                      .color = QColor::fromRgba(app_theme::AppColors::textBright), .onTap = [&auth] { auth.add(AuthWxLogin{}); }},
                                     this);
    button->setObjectName(QStringLiteral("wechat"));
    rowLayout(this)->addWidget(button);
}

} // namespace zeph
