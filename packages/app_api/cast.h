#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace app_api {

/// The text read as a decimal integer (sign allowed), or -1 when it is not one.
[[nodiscard]] qint64 castInt(const QString &text);

/// The local date and time of an instant in milliseconds since 1970 UTC; none for none.
/// Throws std::out_of_range beyond ±8.64e15 ms, the range of a date.
[[nodiscard]] std::optional<QDateTime> castMilliseconds(std::optional<qint64> milliseconds);

} // namespace app_api
