#pragma once

// The soak run's figures: one sample a minute per series, written as CSV, summed up in a table
// and drawn as one plot per series. Pure: no processes, no display.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace soak {

/// A missing sample (the probe or the service did not answer that minute).
inline constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

/// Every series over the run: `minutes[i]` is when row i was taken.
struct SampleTable {
    QStringList names; ///< one per series, in column order ("rss_mib", "fds", …)
    std::vector<double> minutes;
    std::vector<std::vector<double>> rows; ///< rows[i][k]: series k at minutes[i]

    void add(double minute, std::vector<double> values);
    /// Series `k` over the run (missing samples included).
    [[nodiscard]] std::vector<double> column(int k) const;
};

/// "minute,<names…>" and a line per sample; a missing value is an empty cell.
[[nodiscard]] QString toCsv(const SampleTable &table);

/// The median of the present values; kMissing when there is none.
[[nodiscard]] double median(std::vector<double> values);

/// The least-squares slope of the present (minute, value) pairs, per minute; kMissing for fewer
/// than two distinct minutes.
[[nodiscard]] double slopePerMinute(const std::vector<double> &minutes, const std::vector<double> &values);

struct SeriesSummary {
    double firstTenMedian = kMissing; ///< samples at minutes up to 10
    double lastTenMedian = kMissing;  ///< samples in the last 10 minutes of the run
    double tenthMinute = kMissing;    ///< the sample nearest minute 10 (the run's settled level)
    double growthPerHour = kMissing;  ///< least-squares slope over the run's second half, × 60
    double worst = kMissing;          ///< the largest sample
    /// How far the last ten minutes' median lies from the tenth minute's value, in per cent.
    [[nodiscard]] double changeFromTenthPercent() const;
};

[[nodiscard]] SeriesSummary summarise(const std::vector<double> &minutes, const std::vector<double> &values);

/// The table printed at the end: a line per series with both medians, the growth per hour,
/// the change from minute 10 and the worst sample.
[[nodiscard]] QString summaryTable(const SampleTable &table);

/// One tick of the UI thread's timer that came more than 50 ms late, as the probe wrote it: the
/// thread's time on a processor and waiting for one over the tick's interval (50 ms + late);
/// what is left of the interval it was blocked.
struct LateEvent {
    long long sequence = 0;
    double lateMs = 0;
    double cpuMs = 0;
    double queueMs = 0;
    long pageIns = 0; ///< major page faults of the UI thread in the interval
    [[nodiscard]] double blockedMs() const { return std::max(0.0, 50.0 + lateMs - cpuMs - queueMs); }
};

/// The "late_event <n> <late> <cpu> <queue> <page-ins>" lines of the probe's file; other lines
/// are skipped.
[[nodiscard]] std::vector<LateEvent> parseLateEvents(const QByteArray &probeText);

/// Ticks later than 100 ms, per step of the loop, split into the UI thread's own work, the
/// machine's load and blocked time.
class LatenessByStep {
public:
    /// The events of one run of `step`: those numbered above `lastBefore`. `loadAverage` is the
    /// machine's one-minute load when the step ended.
    void add(const QString &step, long long lastBefore, const std::vector<LateEvent> &events, double loadAverage);
    /// A line per step that was ever more than 100 ms late: runs, ticks over 100 ms, the worst
    /// with its split, the sums of the split and the mean load of the runs with such a tick.
    [[nodiscard]] QString table() const;
    /// A CSV line per tick over 100 ms: "loop,step,late_ms,cpu_ms,queue_ms,blocked_ms,page_ins,loadavg".
    [[nodiscard]] QString eventsCsv() const;
    void setLoop(int loop) { m_loop = loop; }

private:
    struct PerStep {
        int runs = 0;
        int ticksOver100 = 0;
        int runsOver100 = 0;
        LateEvent worst;
        double lateMs = 0;
        double cpuMs = 0;
        double queueMs = 0;
        double blockedMs = 0;
        long pageIns = 0;
        double loadSum = 0;
        int lost = 0; ///< ticks over 50 ms the probe no longer listed when read
    };
    std::vector<std::pair<QString, PerStep>> m_steps;
    QStringList m_eventLines;
    int m_loop = 0;
};

/// What holds the client's threads and descriptors: thread names (`/proc/PID/task/*/comm`) and
/// descriptor kinds (`/proc/PID/fd/*` link targets through descriptorKind), each with its count.
struct Inventory {
    std::map<QString, int> threads;
    std::map<QString, int> descriptors;
    [[nodiscard]] int threadCount() const;
    [[nodiscard]] int descriptorCount() const;
};

/// A descriptor's kind from its link target: "socket", "pipe", "anon_inode:[eventfd]", the
/// device or file path; numbered kernel objects lose their inode so that two of a kind match.
[[nodiscard]] QString descriptorKind(const QString &linkTarget);

/// "threads +1 QDnsLookup, -1 Thread (pooled); descriptors +1 socket" for what `now` holds
/// more or less than `base`; empty when both hold the same.
[[nodiscard]] QString inventoryChange(const Inventory &base, const Inventory &now);

/// The level the loop ends are held to: per thread name and descriptor kind, the most the
/// client held up to the end of the first loop that ran every step. A pool or a service a step
/// starts on its first use stays for the session (a thread pool keeps its threads while work
/// comes more often than they expire), so only a loop end holding more of a kind than that
/// grows; it is listed with what it holds more.
class LoopLevels {
public:
    /// A loop's end: what it holds and the most held of each kind so far; `fullLoop` when no
    /// step of it skipped or failed.
    void add(int loop, const Inventory &atEnd, const Inventory &mostHeld, bool fullLoop);
    [[nodiscard]] bool hasBaseline() const { return m_baselineLoop > 0; }
    [[nodiscard]] int baselineLoop() const { return m_baselineLoop; }
    [[nodiscard]] const Inventory &baseline() const { return m_baseline; }
    /// "loop 12: threads +1 X; descriptors +1 socket" (over the baseline) per loop end above it.
    [[nodiscard]] const QStringList &above() const { return m_above; }

private:
    Inventory m_baseline;
    int m_baselineLoop = 0;
    QStringList m_above;
};

/// One series over time as a line chart with its axes and title.
[[nodiscard]] QImage plot(const QString &title, const std::vector<double> &minutes, const std::vector<double> &values,
                          QSize size = QSize(800, 360));

/// The plots of the named series of `table` one above the other, each `cell` in size, in the
/// order named (names the table lacks are left out): the run at a glance, for the README.
[[nodiscard]] QImage overview(const SampleTable &table, const QStringList &names, QSize cell = QSize(560, 252));

} // namespace soak
