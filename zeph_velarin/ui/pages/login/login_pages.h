#pragma once

#include "ui/pages/login/login_scope.h"

#include <QWidget>

#include <memory>

namespace zeph {

class KeyboardBloc;
class LoginViews;

/// The login window's body: the pages on the login background and, while a captcha or WeChat
/// window is open, a dimming mask whose click closes it. Without a caps-lock source in the scope
/// the window keeps its own keyboard state holder.
class LoginPages final : public QWidget {
    Q_OBJECT
public:
    explicit LoginPages(const LoginScope &scope, QWidget *parent = nullptr);
    ~LoginPages() override;
    [[nodiscard]] LoginViews *views() const { return m_views; }
    [[nodiscard]] QWidget *mask() const { return m_mask; }

    [[nodiscard]] KeyboardBloc *keyboard() const { return m_keyboard.get(); }

private:
    std::unique_ptr<KeyboardBloc> m_keyboard;
    LoginViews *m_views = nullptr;
    QWidget *m_mask = nullptr;
};

} // namespace zeph
