#pragma once

// This process's memory as the kernel reports it, for the benchmarks' memory counters.

#include <QByteArray>
#include <QFile>

namespace bench {

/// A "<field> <n> kB" line of /proc/self/status ("VmRSS:", "VmHWM:") in KiB; 0 when unreadable.
inline qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

/// Resets the kernel's peak-RSS mark to the current RSS, so VmHWM then measures from here.
inline void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

} // namespace bench
