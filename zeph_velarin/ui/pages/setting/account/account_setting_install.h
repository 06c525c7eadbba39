#pragma once

#include "ui/pages/setting/account/account_security_dialogs.h"

#include <functional>

namespace zeph {

class MainWindowPages;

/// Supplies the account page for the settings shell's first slot. `security`: the bodies of its
/// security dialogs; `disableAccount` sends the deletion request through the sign-in holder;
/// `showVipDialog` opens the membership offer (none: the stand-in that says it is not open yet).
void installAccountSettingPage(MainWindowPages &pages, AccountSecurityDialogs security, std::function<void()> disableAccount,
                               ShowVipDialog showVipDialog = {});

} // namespace zeph
