#include "ui/screens/shell/on_board_wrapper.h"

#include "ui/routes/app_shell_hooks.h"
#include "ui/screens/shell/shell_window_parts.h"

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;
using zeph::shell_window_parts::applyFormBeforeFirstDraw;
using zeph::shell_window_parts::smallWindow;

} // namespace

OnBoardWrapper::OnBoardWrapper(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OnBoardWrapper"));
    const auto &pages = AppShellHooks::instance().onboardPages;
    fill(this, smallWindow(pages ? pages() : nullptr, this));
    applyFormBeforeFirstDraw(WindowForm::login);
}

} // namespace zeph
