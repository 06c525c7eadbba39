#pragma once

namespace zeph {

class SessionContext;

/// Fills the account page's security dialog bodies that are built (the password change and the deletion confirmation).
/// The dialogs act for the signed-in user of `session`.
void installAccountSecurityDialogs(const SessionContext &session);

} // namespace zeph
