#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace zeph {

/// A member count from the server as the member lists keep it: never below zero, never past
/// what an `int` holds.
[[nodiscard]] inline int memberCountNotBelowZero(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace zeph
