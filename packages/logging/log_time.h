#pragma once

#include <QDateTime>
#include <QString>

namespace logging {

/// Local date and time as "2024-05-01 09:30:00.123456" (six fraction digits; the clock gives
/// milliseconds, so the last three are zeros).
[[nodiscard]] QString timeText(const QDateTime &time);

} // namespace logging
