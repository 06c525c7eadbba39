#pragma once

#include "data/data/session_context.h"
#include "ui/widgets/user/view_sources.h"

namespace zeph {

/// The session's user cache, image cache, profile cards and video frames as the sources views
/// use. The start-up code calls it before the first view and hands the value down; a test
/// showing views over the real providers calls it too. The sources live as long as the process
/// (views keep the one they were given), so only the first call makes them.
const ViewSources &installApplicationViewSources(const SessionContext &session);

/// For the few builders not yet handed their sources: `UserSource::current()` and its kin (no
/// video frames). New code takes the sources in.
[[nodiscard]] ViewSources currentViewSources();

} // namespace zeph
