#pragma once

#include "ui/pages/setting/account/account_security_dialogs.h"

#include <functional>
#include <memory>

namespace zeph {

class MainWindowPages;
class MembershipDialog;
struct ViewSources;

/// Supplies the account page for the settings shell's first slot. `security`: the bodies of its
/// security dialogs; `disableAccount` sends the deletion request through the sign-in holder;
/// `membership` is the offer the page opens in its window (none: the stand-in that says it is not
/// open yet); `views`: what its profile card and activity show people and pictures from.
void installAccountSettingPage(MainWindowPages &pages, const ViewSources &views, AccountSecurityDialogs security,
                               std::function<void()> disableAccount,
                               std::shared_ptr<MembershipDialog> membership = {});

} // namespace zeph
