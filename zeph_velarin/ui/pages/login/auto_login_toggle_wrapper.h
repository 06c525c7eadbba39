#pragma once

#include "ui/pages/login/auto_login_toggle.h"

#include <QWidget>

namespace zeph {

class AuthBloc;

class AutoLoginToggleWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit AutoLoginToggleWrapper(AuthBloc &auth, QWidget *parent = nullptr);
    [[nodiscard]] AutoLoginToggle *toggle() const { return m_toggle; }

private:
    AutoLoginToggle *m_toggle = nullptr;
};

} // namespace zeph
