#include "ui/pages/login/eject_view.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/login/login2_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/login/login_view_parts.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/login/user_item_row.h"

namespace zeph {

namespace {

using zeph::login_view_parts::fill;
using zeph::login_view_parts::mainButton;

} // namespace

// ---- page 5 ----

EjectView::EjectView(const LoginScope &scope, PageAction back, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *avatarBox = new QWidget(this);
    auto *avatarLayout = fill(avatarBox);
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    auto *message = new ui::FixedText({.text = {}, .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright, 1.5), .width = 558,
                                       .centred = true, .maxLines = 4},
                                      this);
    column->addSpacing(12);
    column->addWidget(message, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(mainButton(QStringLiteral("重新登录"), 112, [&session = scope.session, back = std::move(back)] {
                          session.add(LoginEjectClear{});
                          back();
                      }),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    bloc::observeSelect(scope.session, this, [](const Login2State &s) { return std::make_pair(s.avatar, s.ejectedMessage); },
                        [this, avatarBox, avatarLayout, message, users = &scope.users, images = &scope.images](const std::pair<QString, QString> &shown) {
                            delete m_avatar;
                            m_avatar = new UserItemRow(shown.first, *users, *images, avatarBox);
                            avatarLayout->addWidget(m_avatar);
                            ui::FixedTextProps props = message->props();
                            props.text = shown.second;
                            message->setProps(props);
                        });
}

} // namespace zeph
