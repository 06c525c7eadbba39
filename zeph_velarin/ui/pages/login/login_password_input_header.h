#pragma once

#include "ui/pages/login/login_input_header.h"

#include <QWidget>

namespace zeph {

class AuthBloc;

class LoginPasswordInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginPasswordInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};

} // namespace zeph
