#pragma once

#include "ui/pages/login/login_input_header.h"

#include <QWidget>

namespace zeph {

class AuthBloc;

class LoginPhoneInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit LoginPhoneInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};

} // namespace zeph
