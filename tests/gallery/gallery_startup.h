#pragma once

#include <QString>

namespace gallery {

/// The start-up screens at the login size: the pending screen (checking, error, latest) and the
/// update window (progress, unknown length, error).
bool startupSheet(const QString &out);

} // namespace gallery
