#pragma once

namespace start_marks {

/// Notes that the start-up reached `name` (a short word without spaces): appends
/// "<name> <steady-clock nanoseconds>" to the file that WENDRO_START_MARKS names, once per name
/// and process. Without the variable it costs one relaxed load. The start benchmark reads the file.
void mark(const char *name);

} // namespace start_marks
