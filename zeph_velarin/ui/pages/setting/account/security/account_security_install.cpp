#include "ui/pages/setting/account/security/account_security_install.h"

#include "logic/bloc/keyboard/keyboard_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "data/data/session_context.h"
#include "service/account/auth_data_provider.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/pages/login/login_scope.h"
#include "ui/pages/setting/account/account_security_dialogs.h"
#include "ui/pages/setting/account/security/disable_account_content.h"
#include "ui/pages/setting/account/security/update_password_content.h"

#include <QPointer>

namespace zeph {

void installAccountSecurityDialogs(const SessionContext &session)
{
    AuthDataProvider *identity = &session.identity();
    AccountSecurityDialogs &dialogs = AccountSecurityDialogs::installed();
    dialogs.updatePassword = [identity](ui::DialogRoute &route, UserBloc &user) -> QWidget * {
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
                                                  });
        keyboard->setParent(content);
        return content;
    };
    dialogs.disable = [](ui::DialogRoute &, UserBloc &) -> QWidget * {
        return new DisableAccountContent(LoginScope::defaultSiteUrl());
    };
}

} // namespace zeph
