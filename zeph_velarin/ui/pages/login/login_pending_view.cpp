#include "ui/pages/login/login_pending_view.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "constants/text_tools.h"
#include "logic/bloc/login/auth_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/login/login_view_parts.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/pages/login/login_first_password_input_header.h"
#include "ui/pages/login/login_password_input_header.h"
#include "ui/pages/login/login_phone_input_header.h"
#include "ui/pages/login/login_second_password_input_header.h"
#include "ui/pages/login/login_sms_code_header.h"
#include "ui/pages/login/wechat_login_phone_input_header.h"
#include "ui/pages/login/login_page_back_area.h"
#include "ui/pages/login/user_item_row.h"

namespace zeph {

namespace {

using zeph::login_view_parts::fill;
using zeph::login_view_parts::mainButton;

} // namespace

// ---- pages 6 and 10 ----

LoginPendingView::LoginPendingView(const LoginScope &scope, PageAction back, PageAction confirm, QWidget *parent)
    : QWidget(parent)
{
    auto *column = fill(this);
    column->addStretch(1);
    auto *avatarBox = new QWidget(this);
    auto *avatarLayout = fill(avatarBox);
    column->addWidget(avatarBox, 0, Qt::AlignHCenter);
    const auto line = [this](const QString &text) {
        return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(16, 400, app_theme::AppColors::textBright), .centred = true}, this);
    };
    auto *first = line({});
    column->addSpacing(10);
    column->addWidget(first, 0, Qt::AlignHCenter);
    column->addWidget(line(QStringLiteral("目前处于 7 天的冷静期，登录即视作撤回申请")), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(mainButton(QStringLiteral("确认登录"), 112, std::move(confirm)), 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(new LoginPageBackArea(std::move(back), this));
    auto current = std::make_shared<QPointer<QWidget>>();
    bloc::observeSelect(scope.auth, this, [](const AuthState &s) { return std::make_pair(s.avatar, s.frozenStartTime); },
                        [avatarBox, avatarLayout, first, current, users = &scope.users, images = &scope.images](const std::pair<QString, qint64> &shown) {
                            delete current->data();
                            *current = new UserItemRow(shown.first, *users, *images, avatarBox);
                            avatarLayout->addWidget(*current);
                            ui::FixedTextProps props = first->props();
                            props.text = QStringLiteral("此账号于 ") + IntTool::toDateStringAsTimestamps(shown.second) + QStringLiteral("申请注销,");
                            first->setProps(props);
                        });
}

} // namespace zeph
