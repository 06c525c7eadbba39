#include "ui/screens/shell/login_window2.h"

#include "ui/routes/app_shell_hooks.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;
using zeph::shell_window_parts::applyFormBeforeFirstDraw;
using zeph::shell_window_parts::smallWindow;

} // namespace

LoginWindow2::LoginWindow2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginWindow2"));
    const auto &pages = AppShellHooks::instance().loginPages;
    fill(this, smallWindow(pages ? pages() : nullptr, this));
    applyFormBeforeFirstDraw(WindowForm::login);
}

} // namespace zeph
