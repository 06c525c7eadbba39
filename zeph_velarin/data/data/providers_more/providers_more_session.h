#pragma once

#include "data/data/provider_session.h"

namespace zeph::providers_more {

/// Sign-in: the previous user's drafts and send times are forgotten.
void clearTextDrafts();
/// Sign-out by choice: invitation details and the account settings go back to their defaults.
void resetOnChosenSignOut();
/// `hooks` with the two steps above filled in (the ones already set are run first).
[[nodiscard]] ProviderSessionHooks withProviderHooks(ProviderSessionHooks hooks = {});

} // namespace zeph::providers_more
