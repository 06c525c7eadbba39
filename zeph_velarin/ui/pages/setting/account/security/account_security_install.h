#pragma once

#include "ui/pages/setting/account/account_security_dialogs.h"

#include <QString>

#include <functional>

namespace zeph {

class SessionContext;

/// The account page's security dialog bodies: the password and phone changes, the WeChat
/// binding and unbinding, the deletion confirmation. The dialogs act for the signed-in user of
/// `session`; `phoneChanged` hears the new number once the account has moved to it.
[[nodiscard]] AccountSecurityDialogs makeAccountSecurityDialogs(const SessionContext &session,
                                                                std::function<void(const QString &)> phoneChanged = {});

} // namespace zeph
