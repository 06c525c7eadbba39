#pragma once

#include "ui/pages/login/login_scope.h"
#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace zeph {

/// The cooling-off page after a sign-in (or a password check) of an account whose deletion is
/// pending.
class LoginPendingView final : public QWidget {
    Q_OBJECT
public:
    LoginPendingView(const LoginScope &scope, PageAction back, PageAction confirm, QWidget *parent = nullptr);
};

} // namespace zeph
