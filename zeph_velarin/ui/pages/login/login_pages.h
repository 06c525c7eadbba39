#pragma once

#include "ui/pages/login/login_scope.h"

#include <QWidget>

namespace zeph {

class LoginViews;

/// The login window's body: the pages on the login background and, while a captcha or WeChat
/// window is open, a dimming mask whose click closes it.
class LoginPages final : public QWidget {
    Q_OBJECT
public:
    explicit LoginPages(const LoginScope &scope, QWidget *parent = nullptr);
    [[nodiscard]] LoginViews *views() const { return m_views; }
    [[nodiscard]] QWidget *mask() const { return m_mask; }

private:
    LoginViews *m_views = nullptr;
    QWidget *m_mask = nullptr;
};

} // namespace zeph
