#include "ui/pages/setting/account/security/account_security_install.h"

#include "logic/bloc/keyboard/keyboard_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/wx_binding/wx_binding_bloc.h"
#include "data/data/session_context.h"
#include "service/account/auth_data_provider.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/login/login_scope.h"
#include "ui/pages/setting/account/security/disable_account_content.h"
#include "ui/pages/setting/account/security/update_password_content.h"
#include "ui/pages/setting/account/security/update_phone_content.h"
#include "ui/pages/setting/account/security/unbind_wx_content.h"
#include "ui/pages/setting/account/security/wx_binding_content.h"

#include <QPointer>

namespace zeph {

AccountSecurityDialogs makeAccountSecurityDialogs(const SessionContext &session, std::function<void(const QString &)> phoneChanged)
{
    AuthDataProvider *identity = &session.identity();
    AccountSecurityDialogs dialogs;
    dialogs.updatePassword = [identity](ui::DialogRoute &route, UserBloc &user, SmsBloc *sms) -> QWidget * {
        QPointer<ui::DialogRoute> open(&route);
        QPointer<UserBloc> holder(&user);
        auto *keyboard = new KeyboardBloc();
        auto *content = new UpdatePasswordContent(user.state().phone, *identity, keyboard->capsLockSource(),
                                                  [open, holder] {
                                                      if (holder) {
                                                          holder->add(UserFetchInfo{});
                                                      }
                                                      if (open) {
                                                          open->pop();
                                                      }
                                                  },
                                                  {}, sms);
        keyboard->setParent(content);
        return content;
    };
    dialogs.updatePhone = [identity, phoneChanged](ui::DialogRoute &route, UserBloc &user, SmsBloc *sms) -> QWidget * {
        QPointer<ui::DialogRoute> open(&route);
        QPointer<UserBloc> holder(&user);
        return new UpdatePhoneContent(user.state().phone, *identity, sms, [open, holder, phoneChanged](const QString &phone) {
            if (holder) {
                holder->add(UserFetchInfo{});
            }
            if (phoneChanged) {
                phoneChanged(phone);
            }
            if (open) {
                open->pop();
            }
        });
    };
    ImRepository *repository = &session.repository();
    dialogs.bindWx = [identity, repository](ui::DialogRoute &, UserBloc &user, SmsBloc *) -> QWidget * {
        return new BindingWxWidget(new WxBindingBloc(*identity, *repository), user);
    };
    dialogs.unbindWx = [identity, repository](ui::DialogRoute &, UserBloc &user, SmsBloc *) -> QWidget * {
        return new UnbindWxContent(new WxBindingBloc(*identity, *repository), user);
    };
    dialogs.disable = [](ui::DialogRoute &, UserBloc &, SmsBloc *) -> QWidget * {
        return new DisableAccountContent(LoginScope::defaultSiteUrl());
    };
    return dialogs;
}

} // namespace zeph
