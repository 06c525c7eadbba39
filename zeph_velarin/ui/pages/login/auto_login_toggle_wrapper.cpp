#include "ui/pages/login/auto_login_toggle_wrapper.h"

#include "bloc/observe.h"
#include "logic/bloc/login/auth_bloc.h"
#include "ui/pages/login/login_row_parts.h"

namespace zeph {

namespace {

using zeph::login_row_parts::rowLayout;

} // namespace

AutoLoginToggleWrapper::AutoLoginToggleWrapper(AuthBloc &auth, QWidget *parent)
    : QWidget(parent)
{
    m_toggle = new AutoLoginToggle(auth.state().enabledAutoLogin, [&auth](bool on) { auth.add(AuthEnabledAutoLoginChanged{on}); }, this);
    auto *layout = rowLayout(this);
    layout->addWidget(m_toggle);
    layout->addStretch(1);
    bloc::observeSelect(auth, this, [](const AuthState &s) { return s.enabledAutoLogin; }, [this](bool on) { m_toggle->setValue(on); });
}

} // namespace zeph
