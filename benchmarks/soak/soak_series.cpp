#include "soak_series.h"

#include <QPainter>
#include <QPainterPath>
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

} // namespace soak
