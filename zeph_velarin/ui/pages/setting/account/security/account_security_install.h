#pragma once

namespace zeph {

/// Fills the account page's security dialog bodies that are built (the password change and the deletion confirmation).
void installAccountSecurityDialogs();

} // namespace zeph
