#pragma once

#include <QString>

namespace logging {

/// The levels, ordered by their numeric value; a record passes when its value is at least the
/// root level's.
enum class Level : int {
    all = 0,
    finest = 300,
    finer = 400,
    fine = 500,
    config = 700,
    info = 800,
    warning = 900,
    severe = 1000,
    shout = 1200,
    off = 2000,
};

/// "FINEST", "INFO", "WARNING", "SEVERE", "SHOUT", ...
[[nodiscard]] QString levelName(Level level);

} // namespace logging
