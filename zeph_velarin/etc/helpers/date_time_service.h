#pragma once

#include <QString>

namespace zeph::DateTimeService {

/// "07" for 7, "12" for 12.
[[nodiscard]] QString formatTime(qint64 n);
/// "01天00小时00分00秒", "01小时00分05秒", "01分", "59秒", "0秒".
[[nodiscard]] QString constructTime(qint64 seconds, bool showSeconds = true);

} // namespace zeph::DateTimeService
