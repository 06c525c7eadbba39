#pragma once

// The soak run's figures: one sample a minute per series, written as CSV, summed up in a table
// and drawn as one plot per series. Pure: no processes, no display.

#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>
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

/// One series over time as a line chart with its axes and title.
[[nodiscard]] QImage plot(const QString &title, const std::vector<double> &minutes, const std::vector<double> &values,
                          QSize size = QSize(800, 360));

} // namespace soak
