#include "soak_series.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <numeric>

namespace soak {

namespace {

bool present(double value) { return !std::isnan(value); }

QString cell(double value, int decimals = 2)
{
    return present(value) ? QString::number(value, 'f', decimals) : QStringLiteral("-");
}

} // namespace

void SampleTable::add(double minute, std::vector<double> values)
{
    values.resize(size_t(names.size()), kMissing);
    minutes.push_back(minute);
    rows.push_back(std::move(values));
}

std::vector<double> SampleTable::column(int k) const
{
    std::vector<double> values;
    values.reserve(rows.size());
    for (const std::vector<double> &row : rows) {
        values.push_back(k >= 0 && size_t(k) < row.size() ? row[size_t(k)] : kMissing);
    }
    return values;
}

QString toCsv(const SampleTable &table)
{
    QString text;
    QTextStream out(&text);
    out << "minute";
    for (const QString &name : table.names) {
        out << u',' << name;
    }
    out << u'\n';
    for (size_t i = 0; i < table.rows.size(); ++i) {
        out << QString::number(table.minutes[i], 'f', 2);
        for (const double value : table.rows[i]) {
            out << u',';
            if (present(value)) {
                out << QString::number(value, 'g', 12);
            }
        }
        out << u'\n';
    }
    out.flush();
    return text;
}

double median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !present(v); }), values.end());
    if (values.empty()) {
        return kMissing;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double slopePerMinute(const std::vector<double> &minutes, const std::vector<double> &values)
{
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (size_t i = 0; i < std::min(minutes.size(), values.size()); ++i) {
        if (present(values[i])) {
            sumX += minutes[i];
            sumY += values[i];
            ++count;
        }
    }
    if (count < 2) {
        return kMissing;
    }
    const double meanX = sumX / count;
    const double meanY = sumY / count;
    double covariance = 0;
    double variance = 0;
    for (size_t i = 0; i < std::min(minutes.size(), values.size()); ++i) {
        if (present(values[i])) {
            covariance += (minutes[i] - meanX) * (values[i] - meanY);
            variance += (minutes[i] - meanX) * (minutes[i] - meanX);
        }
    }
    return variance > 0 ? covariance / variance : kMissing;
}

double SeriesSummary::changeFromTenthPercent() const
{
    if (!present(tenthMinute) || !present(lastTenMedian) || tenthMinute == 0) {
        return kMissing;
    }
    return (lastTenMedian - tenthMinute) / tenthMinute * 100.0;
}

SeriesSummary summarise(const std::vector<double> &minutes, const std::vector<double> &values)
{
    SeriesSummary summary;
    const size_t n = std::min(minutes.size(), values.size());
    if (n == 0) {
        return summary;
    }
    const double end = *std::max_element(minutes.begin(), minutes.begin() + std::ptrdiff_t(n));
    std::vector<double> first;
    std::vector<double> last;
    std::vector<double> halfMinutes;
    std::vector<double> halfValues;
    double nearestGap = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i) {
        const double minute = minutes[i];
        const double value = values[i];
        if (!present(value)) {
            continue;
        }
        if (minute <= 10) {
            first.push_back(value);
        }
        if (minute > end - 10) {
            last.push_back(value);
        }
        if (minute >= end / 2) {
            halfMinutes.push_back(minute);
            halfValues.push_back(value);
        }
        if (const double gap = std::abs(minute - 10); gap < nearestGap) {
            nearestGap = gap;
            summary.tenthMinute = value;
        }
        summary.worst = present(summary.worst) ? std::max(summary.worst, value) : value;
    }
    summary.firstTenMedian = median(first);
    summary.lastTenMedian = median(last);
    const double slope = slopePerMinute(halfMinutes, halfValues);
    summary.growthPerHour = present(slope) ? slope * 60.0 : kMissing;
    return summary;
}

QString summaryTable(const SampleTable &table)
{
    QString text;
    QTextStream out(&text);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("series"), -22)
               .arg(QStringLiteral("first 10 min"), 13)
               .arg(QStringLiteral("last 10 min"), 12)
               .arg(QStringLiteral("growth/hour"), 12)
               .arg(QStringLiteral("vs minute 10"), 13)
               .arg(QStringLiteral("worst"), 10);
    for (int k = 0; k < table.names.size(); ++k) {
        const SeriesSummary s = summarise(table.minutes, table.column(k));
        const double change = s.changeFromTenthPercent();
        out << table.names[k].leftJustified(22) << u' ' << cell(s.firstTenMedian).rightJustified(13) << u' '
            << cell(s.lastTenMedian).rightJustified(12) << u' ' << cell(s.growthPerHour).rightJustified(12) << u' '
            << (present(change) ? cell(change, 1) + u'%' : cell(change)).rightJustified(13) << u' '
            << cell(s.worst).rightJustified(10) << u'\n';
    }
    out.flush();
    return text;
}

std::vector<LateEvent> parseLateEvents(const QByteArray &probeText)
{
    std::vector<LateEvent> events;
    for (const QByteArray &line : probeText.split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 6 || parts[0] != "late_event") {
            continue;
        }
        bool ok[5] = {};
        const LateEvent event{parts[1].toLongLong(&ok[0]), parts[2].toDouble(&ok[1]), parts[3].toDouble(&ok[2]),
                              parts[4].toDouble(&ok[3]), parts[5].toLong(&ok[4])};
        if (std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) {
            events.push_back(event);
        }
    }
    return events;
}

void LatenessByStep::add(const QString &step, long long lastBefore, const std::vector<LateEvent> &events, double loadAverage)
{
    auto it = std::find_if(m_steps.begin(), m_steps.end(), [&step](const auto &entry) { return entry.first == step; });
    if (it == m_steps.end()) {
        m_steps.emplace_back(step, PerStep{});
        it = m_steps.end() - 1;
    }
    PerStep &s = it->second;
    ++s.runs;
    bool over = false;
    long long expected = lastBefore + 1;
    for (const LateEvent &event : events) {
        if (event.sequence <= lastBefore) {
            continue;
        }
        // The probe lists only its most recent ticks: a gap means some were dropped unseen.
        s.lost += int(std::max(0LL, event.sequence - expected));
        expected = event.sequence + 1;
        if (event.lateMs <= 100) {
            continue;
        }
        over = true;
        ++s.ticksOver100;
        s.lateMs += event.lateMs;
        s.cpuMs += event.cpuMs;
        s.queueMs += event.queueMs;
        s.blockedMs += event.blockedMs();
        s.pageIns += event.pageIns;
        if (event.lateMs > s.worst.lateMs) {
            s.worst = event;
        }
        m_eventLines << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
                            .arg(m_loop)
                            .arg(step)
                            .arg(event.lateMs, 0, 'f', 1)
                            .arg(event.cpuMs, 0, 'f', 1)
                            .arg(event.queueMs, 0, 'f', 1)
                            .arg(event.blockedMs(), 0, 'f', 1)
                            .arg(event.pageIns)
                            .arg(loadAverage, 0, 'f', 2);
    }
    if (over) {
        ++s.runsOver100;
        s.loadSum += loadAverage;
    }
}

QString LatenessByStep::table() const
{
    QString text;
    QTextStream out(&text);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg(QStringLiteral("step (ticks > 100 ms)"), -22)
               .arg(QStringLiteral("runs late/all"), 14)
               .arg(QStringLiteral("ticks"), 6)
               .arg(QStringLiteral("worst ms (own/load/blocked)"), 30)
               .arg(QStringLiteral("own ms"), 8)
               .arg(QStringLiteral("load ms"), 8)
               .arg(QStringLiteral("blocked ms"), 11)
               .arg(QStringLiteral("page-ins"), 9)
               .arg(QStringLiteral("mean load"), 10);
    for (const auto &[step, s] : m_steps) {
        if (s.ticksOver100 == 0) {
            continue;
        }
        out << step.leftJustified(22) << u' ' << QStringLiteral("%1/%2").arg(s.runsOver100).arg(s.runs).rightJustified(14) << u' '
            << QString::number(s.ticksOver100).rightJustified(6) << u' '
            << QStringLiteral("%1 (%2/%3/%4)")
                   .arg(s.worst.lateMs, 0, 'f', 0)
                   .arg(s.worst.cpuMs, 0, 'f', 0)
                   .arg(s.worst.queueMs, 0, 'f', 0)
                   .arg(s.worst.blockedMs(), 0, 'f', 0)
                   .rightJustified(30)
            << u' ' << cell(s.cpuMs, 0).rightJustified(8) << u' ' << cell(s.queueMs, 0).rightJustified(8) << u' '
            << cell(s.blockedMs, 0).rightJustified(11) << u' ' << QString::number(s.pageIns).rightJustified(9) << u' '
            << cell(s.loadSum / s.runsOver100, 1).rightJustified(10);
        if (s.lost > 0) {
            out << QStringLiteral("  (%1 ticks over 50 ms not seen)").arg(s.lost);
        }
        out << u'\n';
    }
    out.flush();
    return text;
}

QString LatenessByStep::eventsCsv() const
{
    return QStringLiteral("loop,step,late_ms,cpu_ms,queue_ms,blocked_ms,page_ins,loadavg\n")
        + m_eventLines.join(u'\n') + (m_eventLines.isEmpty() ? QString() : QStringLiteral("\n"));
}

int Inventory::threadCount() const
{
    int n = 0;
    for (const auto &[name, count] : threads) {
        n += count;
    }
    return n;
}

int Inventory::descriptorCount() const
{
    int n = 0;
    for (const auto &[kind, count] : descriptors) {
        n += count;
    }
    return n;
}

QString descriptorKind(const QString &linkTarget)
{
    // "socket:[1234]", "pipe:[1234]": the inode tells two apart, not what they are.
    static const QRegularExpression numbered(QStringLiteral("^(socket|pipe|net):\\[\\d+\\]$"));
    if (const QRegularExpressionMatch m = numbered.match(linkTarget); m.hasMatch()) {
        return m.captured(1);
    }
    // "/memfd:xcb-shm (deleted)", "/dev/shm/…" keep their names; a removed file's suffix goes.
    QString kind = linkTarget;
    kind.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return kind.isEmpty() ? QStringLiteral("?") : kind;
}

namespace {

QString countChange(const std::map<QString, int> &base, const std::map<QString, int> &now)
{
    std::map<QString, int> delta;
    for (const auto &[name, count] : now) {
        delta[name] += count;
    }
    for (const auto &[name, count] : base) {
        delta[name] -= count;
    }
    QStringList parts;
    for (const auto &[name, d] : delta) {
        if (d != 0) {
            parts << QStringLiteral("%1%2 %3").arg(d > 0 ? QStringLiteral("+") : QString()).arg(d).arg(name);
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString inventoryChange(const Inventory &base, const Inventory &now)
{
    QStringList parts;
    if (const QString t = countChange(base.threads, now.threads); !t.isEmpty()) {
        parts << QStringLiteral("threads ") + t;
    }
    if (const QString d = countChange(base.descriptors, now.descriptors); !d.isEmpty()) {
        parts << QStringLiteral("descriptors ") + d;
    }
    return parts.join(QStringLiteral("; "));
}

void LoopLevels::add(int loop, const Inventory &atEnd, const Inventory &mostHeld, bool fullLoop)
{
    if (m_baselineLoop == 0) {
        if (fullLoop) {
            m_baseline = mostHeld;
            m_baselineLoop = loop;
        }
        return;
    }
    // Only the kinds held more of than the baseline: fewer of another kind does not make up
    // for them.
    const auto over = [](const std::map<QString, int> &base, const std::map<QString, int> &now) {
        std::map<QString, int> more;
        for (const auto &[name, count] : now) {
            const auto it = base.find(name);
            if (const int held = it == base.end() ? 0 : it->second; count > held) {
                more[name] = count - held;
            }
        }
        return more;
    };
    const Inventory more{over(m_baseline.threads, atEnd.threads), over(m_baseline.descriptors, atEnd.descriptors)};
    if (more.threads.empty() && more.descriptors.empty()) {
        return;
    }
    m_above << QStringLiteral("loop %1: %2").arg(loop).arg(inventoryChange({}, more));
}

QImage plot(const QString &title, const std::vector<double> &minutes, const std::vector<double> &values, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(70, 36, size.width() - 90, size.height() - 76);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 6, size.width(), 24), Qt::AlignCenter, title);

    std::vector<QPointF> points;
    for (size_t i = 0; i < std::min(minutes.size(), values.size()); ++i) {
        if (present(values[i])) {
            points.emplace_back(minutes[i], values[i]);
        }
    }
    const double maxMinute = points.empty() ? 1.0 : std::max(1.0, points.back().x());
    double low = 0;
    double high = 1;
    if (!points.empty()) {
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                                  [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        // From zero, so a flat line looks flat and a small rise looks small.
        low = std::min(0.0, lo->y());
        high = std::max(hi->y() * 1.1, low + 1e-9);
        if (high <= low) {
            high = low + 1;
        }
    }
    const auto at = [&](const QPointF &p) {
        return QPointF(area.left() + p.x() / maxMinute * area.width(),
                       area.bottom() - (p.y() - low) / (high - low) * area.height());
    };

    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (int i = 0; i <= 4; ++i) {
        const double y = area.bottom() - area.height() * i / 4;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - 9, area.left() - 6, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(low + (high - low) * i / 4, 'g', 4));
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    }
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (int i = 0; i <= 5; ++i) {
        const double minute = maxMinute * i / 5;
        const double x = area.left() + area.width() * i / 5;
        painter.drawText(QRectF(x - 30, area.bottom() + 4, 60, 18), Qt::AlignCenter, QString::number(minute, 'f', 0));
    }
    painter.drawText(QRectF(0, size.height() - 20, size.width(), 18), Qt::AlignCenter, QStringLiteral("minutes"));

    if (!points.empty()) {
        QPainterPath line(at(points.front()));
        for (size_t i = 1; i < points.size(); ++i) {
            line.lineTo(at(points[i]));
        }
        painter.setPen(QPen(QColor(0x1e, 0x6f, 0xd9), 2));
        painter.drawPath(line);
        painter.setBrush(QColor(0x1e, 0x6f, 0xd9));
        for (const QPointF &p : points) {
            painter.drawEllipse(at(p), 2.5, 2.5);
        }
    }
    painter.end();
    return image;
}

QImage overview(const SampleTable &table, const QStringList &names, QSize cell)
{
    std::vector<int> columns;
    for (const QString &name : names) {
        if (const auto k = table.names.indexOf(name); k >= 0) {
            columns.push_back(int(k));
        }
    }
    QImage image(cell.width(), cell.height() * int(std::max<size_t>(1, columns.size())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int k = columns[i];
        painter.drawImage(QPoint(0, cell.height() * int(i)), plot(table.names[k], table.minutes, table.column(k), cell));
    }
    painter.end();
    return image;
}

} // namespace soak
