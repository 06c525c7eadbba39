#pragma once

#include "data/sdk/im/corvane_impl.h"

#include <QString>

#include <memory>

namespace zeph {

/// The library's file name on this platform.
QString corvaneLibraryFileName();
/// Absolute path of the library: it sits in the host program's folder and is never looked up
/// through the search path.
QString corvaneLibraryPath();

/// Opens the library on first use (kept for the process; a failed open is retried next
/// time), registers the binding and returns the operations object. Throws BridgeError when
/// the library cannot be opened, lacks the post-object hook, or was already bound.
std::unique_ptr<CorvaneImpl> initSDK();

/// Test hook: open the library from another path (empty: the default).
void setCorvaneLibraryPathForTesting(const QString &path);

} // namespace zeph
