#include "soak_probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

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
constexpr double kEventMs = 50;   // a tick later than this is written as an event of its own
constexpr size_t kEventsKept = 128;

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

/// Writes the probe's file on a thread of its own: replacing a file can wait on the disk for
/// hundreds of milliseconds when other programs keep it busy (the rename starts the new file's
/// write-back), and the UI thread must not wait with it. It also asks the allocator for its
/// totals, which walks every arena. Only the latest text waits; an older one is dropped.
class FileWriter {
public:
    explicit FileWriter(std::string path)
        : m_path(std::move(path))
    {
        std::thread([this] { run(); }).detach();
    }

    void post(QByteArray text)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(text);
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            QByteArray text;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_pending.has_value(); });
                text = std::move(*m_pending);
                m_pending.reset();
            }
            long long heap = -1;
#if defined(__GLIBC__)
            const struct mallinfo2 info = mallinfo2();
            heap = static_cast<long long>(info.uordblks + info.hblkhd);
#endif
            text.prepend("heap_in_use_bytes " + QByteArray::number(heap) + '\n');
            // Written beside and renamed over: the reader never sees half a file.
            const std::string partial = m_path + ".part";
            std::FILE *file = std::fopen(partial.c_str(), "we");
            if (file == nullptr) {
                continue;
            }
            const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), file) == size_t(text.size());
            if (std::fclose(file) == 0 && written) {
                std::rename(partial.c_str(), m_path.c_str());
            }
        }
    }

    const std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QByteArray> m_pending;
};

/// The calling thread's time on a processor and waiting for one, from the kernel's schedstat.
struct ThreadTimes {
    double cpuMs = 0;
    double queueMs = 0;
    long pageIns = 0; ///< major page faults: pages read back from disk
};

/// The UI thread's lateness: a 50 ms precise timer that notes how much later than due it fired,
/// kept per second for the last minute. A late tick is split into the UI thread's own work (on a
/// processor), the machine's load (runnable but waiting for a processor) and the rest (blocked:
/// a synchronous wait, a page fault, the disk).
class LatenessWatch {
public:
    explicit LatenessWatch(QString path)
        : m_path(std::move(path))
        , m_schedstat(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC))
    {
        m_lastTimes = threadTimes();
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
        const ThreadTimes times = threadTimes();
        if (lateMs > kEventMs) {
            ++m_eventSequence;
            m_events.push_back(Event{m_eventSequence, lateMs, times.cpuMs - m_lastTimes.cpuMs, times.queueMs - m_lastTimes.queueMs,
                                     times.pageIns - m_lastTimes.pageIns});
            if (m_events.size() > kEventsKept) {
                m_events.pop_front();
            }
        }
        m_lastTimes = times;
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
        QByteArray text = QStringLiteral("objects %1\nlate_worst_minute_ms %2\nlate_worst_ms %3\nlate_over_50ms_count %4\n"
                                         "late_event_last %5\n")
                              .arg(g_objects.load(std::memory_order_relaxed))
                              .arg(minute, 0, 'f', 1)
                              .arg(m_worst, 0, 'f', 1)
                              .arg(m_over50)
                              .arg(m_eventSequence)
                              .toUtf8();
        for (const Event &event : m_events) {
            text += QStringLiteral("late_event %1 %2 %3 %4 %5\n")
                        .arg(event.sequence)
                        .arg(event.lateMs, 0, 'f', 1)
                        .arg(event.cpuMs, 0, 'f', 1)
                        .arg(event.queueMs, 0, 'f', 1)
                        .arg(event.pageIns)
                        .toUtf8();
        }
        m_writer.post(std::move(text));
    }

    ThreadTimes threadTimes() const
    {
        // "<ns on a processor> <ns runnable and waiting> <timeslices>"
        char buffer[96] = {};
        if (m_schedstat < 0 || ::pread(m_schedstat, buffer, sizeof buffer - 1, 0) <= 0) {
            return {};
        }
        unsigned long long cpu = 0;
        unsigned long long queue = 0;
        if (std::sscanf(buffer, "%llu %llu", &cpu, &queue) != 2) {
            return {};
        }
        struct rusage usage {};
        const long pageIns = ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_majflt : 0;
        return {double(cpu) / 1e6, double(queue) / 1e6, pageIns};
    }

    struct Event {
        long long sequence;
        double lateMs;
        double cpuMs;
        double queueMs;
        long pageIns;
    };

    QString m_path;
    FileWriter m_writer{QFile::encodeName(m_path).toStdString()};
    int m_schedstat = -1;
    ThreadTimes m_lastTimes;
    std::deque<Event> m_events;
    long long m_eventSequence = 0;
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
