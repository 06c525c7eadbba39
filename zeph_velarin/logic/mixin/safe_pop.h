#pragma once

#include <QVariant>

class QWidget;

namespace zeph {

/// Closes the topmost open dialog route in `context`'s window with `result`, only when there is
/// one; the window's own content is never popped. True when a route was closed.
bool safePop(QWidget *context, const QVariant &result = {});

} // namespace zeph
