#pragma once

#include "ui/pages/login/login_scope.h"
#include "ui/pages/login/sms_login_view.h"

#include <QWidget>

namespace zeph {

class EjectView final : public QWidget {
    Q_OBJECT
public:
    EjectView(const LoginScope &scope, PageAction back, QWidget *parent = nullptr);

private:
    QWidget *m_avatar = nullptr;
};

} // namespace zeph
