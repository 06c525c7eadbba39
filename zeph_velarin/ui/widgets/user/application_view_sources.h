#pragma once

#include "data/data/session_context.h"

namespace zeph {

/// Makes the session's user cache, image cache and profile cards the sources views use unless
/// given their own (`UserSource`, `ImageSource`, `CardDataSource`). The start-up code calls it
/// before the first view; a test showing views over the real providers calls it too. The sources
/// live as long as the process (views keep the one they found), so only the first call installs.
void installApplicationViewSources(const SessionContext &session);

} // namespace zeph
