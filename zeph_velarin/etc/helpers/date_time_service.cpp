#include "etc/helpers/date_time_service.h"

namespace zeph::DateTimeService {

QString formatTime(qint64 n) { return n > 9 ? QString::number(n) : QStringLiteral("0") + QString::number(n); }

QString constructTime(qint64 seconds, bool showSeconds)
{
    if (seconds < 0)
        seconds = 0; // a negative count is no duration
    const qint64 days = seconds / 86400;
    const qint64 hours = (seconds / 3600) % 24;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    const QString tail = showSeconds ? formatTime(rest) + QStringLiteral("秒") : QString();
    if (days > 0)
        return formatTime(days) + QStringLiteral("天") + formatTime(hours) + QStringLiteral("小时") + formatTime(minutes)
            + QStringLiteral("分") + tail;
    if (hours > 0)
        return formatTime(hours) + QStringLiteral("小时") + formatTime(minutes) + QStringLiteral("分") + tail;
    if (minutes > 0)
        return formatTime(minutes) + QStringLiteral("分") + tail;
    if (rest > 0)
        return formatTime(rest) + QStringLiteral("秒");
    return QStringLiteral("0秒");
}

} // namespace zeph::DateTimeService
