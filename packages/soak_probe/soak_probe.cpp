#include "soak_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Qt's exported table of tool hooks (the one debuggers and profilers use): its slots 3 and 4
// are called for every QObject made and destroyed, on whatever thread does it.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace soak_probe {

namespace {

constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;
constexpr int kTickMs = 50;
constexpr int kMinuteSeconds = 60;

using ObjectHook = void (*)(QObject *);

std::atomic<long long> g_objects{0};
ObjectHook g_previousAdd = nullptr;
ObjectHook g_previousRemove = nullptr;

void objectAdded(QObject *object)
{
    g_objects.fetch_add(1, std::memory_order_relaxed);
    if (g_previousAdd != nullptr) {
        g_previousAdd(object);
    }
}

void objectRemoved(QObject *object)
{
    g_objects.fetch_sub(1, std::memory_order_relaxed);
    if (g_previousRemove != nullptr) {
        g_previousRemove(object);
    }
}

QString probePath()
{
    const char *path = std::getenv("WENDRO_SOAK_PROBE");
    return path == nullptr ? QString() : QString::fromLocal8Bit(path);
}

/// The UI thread's lateness: a 50 ms precise timer that notes how much later than due it fired,
/// kept per second for the last minute.
class LatenessWatch {
public:
    explicit LatenessWatch(QString path)
        : m_path(std::move(path))
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(kTickMs);
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { onTick(); });
        m_clock.start();
        m_lastTickNs = m_clock.nsecsElapsed();
        m_tick.start();
    }

private:
    void onTick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const double lateMs = std::max(0.0, double(now - m_lastTickNs) / 1e6 - kTickMs);
        m_lastTickNs = now;
        const auto second = static_cast<size_t>(now / 1'000'000'000);
        if (second != m_second) {
            // Seconds with no tick at all (a long stall) are covered by the tick that ends it.
            for (size_t s = m_second + 1; s <= second && s <= m_second + kMinuteSeconds; ++s) {
                m_perSecond[s % kMinuteSeconds] = 0;
            }
            m_second = second;
            write();
        }
        double &slot = m_perSecond[second % kMinuteSeconds];
        slot = std::max(slot, lateMs);
        m_worst = std::max(m_worst, lateMs);
        m_over50 += lateMs > 50 ? 1 : 0;
    }

    void write()
    {
        const double minute = *std::max_element(m_perSecond.begin(), m_perSecond.end());
        long long heap = -1;
#if defined(__GLIBC__)
        const struct mallinfo2 info = mallinfo2();
        heap = static_cast<long long>(info.uordblks + info.hblkhd);
#endif
        // Written beside and renamed over, without a sync: the reader never sees half a file, and
        // the UI thread never waits for the disk.
        const QString partial = m_path + QStringLiteral(".part");
        QFile file(partial);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return;
        }
        file.write(QStringLiteral("objects %1\nheap_in_use_bytes %2\nlate_worst_minute_ms %3\nlate_worst_ms %4\nlate_over_50ms_count %5\n")
                       .arg(g_objects.load(std::memory_order_relaxed))
                       .arg(heap)
                       .arg(minute, 0, 'f', 1)
                       .arg(m_worst, 0, 'f', 1)
                       .arg(m_over50)
                       .toUtf8());
        file.close();
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_path).constData());
    }

    QString m_path;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    size_t m_second = 0;
    std::array<double, kMinuteSeconds> m_perSecond{};
    double m_worst = 0;
    long long m_over50 = 0;
};

} // namespace

void countObjectsIfAsked()
{
    if (probePath().isEmpty() || qtHookData[kAddObjectHook] == quintptr(&objectAdded)) {
        return;
    }
    g_previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddObjectHook]);
    g_previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveObjectHook]);
    qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
}

void startIfAsked()
{
    const QString path = probePath();
    if (path.isEmpty() || QCoreApplication::instance() == nullptr) {
        return;
    }
    // Lives as long as the application: its timer belongs to the UI thread.
    static auto *watch = new LatenessWatch(path);
    Q_UNUSED(watch);
}

} // namespace soak_probe
