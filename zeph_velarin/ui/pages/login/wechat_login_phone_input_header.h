#pragma once

#include "ui/pages/login/login_input_header.h"

#include <QWidget>

namespace zeph {

class AuthBloc;

class WechatLoginPhoneInputHeader final : public LoginInputHeader {
    Q_OBJECT
public:
    explicit WechatLoginPhoneInputHeader(AuthBloc &auth, QWidget *parent = nullptr);
};

} // namespace zeph
