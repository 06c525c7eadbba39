#include "app_api/cast.h"

#include <stdexcept>

namespace app_api {

namespace {
constexpr qint64 kMaxDateMilliseconds = 8'640'000'000'000'000;
}

qint64 castInt(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : -1;
}

std::optional<QDateTime> castMilliseconds(std::optional<qint64> milliseconds)
{
    if (!milliseconds) {
        return std::nullopt;
    }
    if (*milliseconds > kMaxDateMilliseconds || *milliseconds < -kMaxDateMilliseconds) {
        throw std::out_of_range("milliseconds beyond the range of a date");
    }
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::LocalTime);
}

} // namespace app_api
