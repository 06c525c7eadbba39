#pragma once

#include <QString>

namespace error_reporting {

/// The calling thread's stack as text, one frame a line (best effort; may be short in
/// optimised builds).
[[nodiscard]] QString currentStackTrace(int skipFrames = 1);

} // namespace error_reporting
