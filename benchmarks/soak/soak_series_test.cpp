#include "soak_series.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

std::vector<double> range(double from, double to)
{
    std::vector<double> values;
    for (double m = from; m <= to; m += 1) {
        values.push_back(m);
    }
    return values;
}

TEST(SoakSeries, MedianSkipsMissingSamples)
{
    struct Case {
        std::vector<double> values;
        double expected;
    };
    const std::vector<Case> cases = {
        {{3, 1, 2}, 2},
        {{4, 1, 3, 2}, 2.5},
        {{kMissing, 5, kMissing}, 5},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(median(c.values), c.expected);
    }
    EXPECT_TRUE(std::isnan(median({})));
    EXPECT_TRUE(std::isnan(median({kMissing})));
}

TEST(SoakSeries, SummaryOfFlatGrowingAndShortRuns)
{
    const std::vector<double> minutes = range(1, 60);
    std::vector<double> flat(minutes.size(), 80.0);
    std::vector<double> growing;
    std::vector<double> warmUpThenFlat;
    for (const double m : minutes) {
        growing.push_back(70.0 + 0.5 * m); // 30 per hour
        warmUpThenFlat.push_back(m < 10 ? 60.0 + m : 70.0);
    }

    const SeriesSummary f = summarise(minutes, flat);
    EXPECT_DOUBLE_EQ(f.firstTenMedian, 80);
    EXPECT_DOUBLE_EQ(f.lastTenMedian, 80);
    EXPECT_NEAR(f.growthPerHour, 0, 1e-9);
    EXPECT_NEAR(f.changeFromTenthPercent(), 0, 1e-9);

    const SeriesSummary g = summarise(minutes, growing);
    EXPECT_DOUBLE_EQ(g.firstTenMedian, 70 + 0.5 * 5.5); // minutes 1 to 10
    EXPECT_DOUBLE_EQ(g.lastTenMedian, 70 + 0.5 * 55.5); // minutes 51 to 60
    EXPECT_NEAR(g.growthPerHour, 30, 1e-9);
    EXPECT_DOUBLE_EQ(g.tenthMinute, 75);
    EXPECT_DOUBLE_EQ(g.worst, 100);
    EXPECT_NEAR(g.changeFromTenthPercent(), (97.75 - 75) / 75 * 100, 1e-9);

    // The warm-up lies in the first half and does not count as growth.
    const SeriesSummary w = summarise(minutes, warmUpThenFlat);
    EXPECT_NEAR(w.growthPerHour, 0, 1e-9);
    EXPECT_DOUBLE_EQ(w.tenthMinute, 70);

    // A run of one sample has medians but no slope; no samples, nothing.
    const SeriesSummary one = summarise({1}, {42});
    EXPECT_DOUBLE_EQ(one.firstTenMedian, 42);
    EXPECT_DOUBLE_EQ(one.lastTenMedian, 42);
    EXPECT_TRUE(std::isnan(one.growthPerHour));
    EXPECT_TRUE(std::isnan(summarise({}, {}).lastTenMedian));
}

TEST(SoakSeries, MissingSamplesLeaveTheSlopeAndMediansToTheRest)
{
    const std::vector<double> minutes = range(1, 20);
    std::vector<double> values;
    for (const double m : minutes) {
        values.push_back(int(m) % 3 == 0 ? kMissing : 2.0 * m);
    }
    const SeriesSummary s = summarise(minutes, values);
    EXPECT_NEAR(s.growthPerHour, 120, 1e-9);
    EXPECT_DOUBLE_EQ(s.tenthMinute, 20);
    EXPECT_FALSE(std::isnan(s.lastTenMedian));
}

TEST(SoakSeries, CsvHasAHeaderARowPerSampleAndEmptyCellsForMissingValues)
{
    SampleTable table;
    table.names = {QStringLiteral("rss_mib"), QStringLiteral("fds")};
    table.add(1, {73.25, 41});
    table.add(2, {kMissing, 42});
    table.add(3, {74}); // a short row is padded with missing values
    EXPECT_EQ(toCsv(table), QStringLiteral("minute,rss_mib,fds\n1.00,73.25,41\n2.00,,42\n3.00,74,\n"));
    EXPECT_EQ(table.column(1).size(), 3U);
    EXPECT_TRUE(std::isnan(table.column(7).front()));
}

TEST(SoakSeries, TableNamesEverySeriesAndThePlotIsDrawn)
{
    SampleTable table;
    table.names = {QStringLiteral("threads")};
    for (int m = 1; m <= 12; ++m) {
        table.add(m, {20});
    }
    const QString text = summaryTable(table);
    EXPECT_TRUE(text.contains(QStringLiteral("threads")));
    EXPECT_TRUE(text.contains(QStringLiteral("20.00")));
    const QImage image = plot(QStringLiteral("threads"), table.minutes, table.column(0), QSize(400, 200));
    ASSERT_EQ(image.size(), QSize(400, 200));
    // The line is drawn in its own colour somewhere inside the axes.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x) {
            drawn = qBlue(image.pixel(x, y)) > 180 && qRed(image.pixel(x, y)) < 80;
        }
    }
    EXPECT_TRUE(drawn);
}

// The overview stacks the named series in the order asked, each in its own cell, and leaves
// out a name the run did not sample.
TEST(SoakSeries, TheOverviewStacksTheNamedSeriesInTheirOrder)
{
    SampleTable table;
    table.names = {QStringLiteral("fds"), QStringLiteral("heap")};
    for (int m = 1; m <= 12; ++m) {
        table.add(m, {40, double(m)});
    }
    const QSize cell(300, 150);
    const QImage image = overview(table, {QStringLiteral("heap"), QStringLiteral("missing"), QStringLiteral("fds")}, cell);
    ASSERT_EQ(image.size(), QSize(300, 300));
    EXPECT_EQ(image.copy(QRect(QPoint(0, 0), cell)), plot(QStringLiteral("heap"), table.minutes, table.column(1), cell));
    EXPECT_EQ(image.copy(QRect(QPoint(0, 150), cell)), plot(QStringLiteral("fds"), table.minutes, table.column(0), cell));
}

TEST(SoakSeries, LateTicksAreReadFromTheProbeAndCountedForTheStepTheyFellIn)
{
    const QByteArray probe = "objects 10\nlate_event_last 9\nlate_event 4 60.0 40.0 5.0 0\nlate_event 5 250.5 20.0 200.0 3\n"
                             "late_event 7 120.0 180.0 1.0 0\nlate_event broken\nlate_event 9 300.0 10.0 0.0 12\n";
    const std::vector<LateEvent> events = parseLateEvents(probe);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_DOUBLE_EQ(events[1].lateMs, 250.5);
    EXPECT_DOUBLE_EQ(events[1].blockedMs(), 50 + 250.5 - 20 - 200);
    EXPECT_DOUBLE_EQ(events[2].blockedMs(), 0) << "time on a processor beyond the interval is not negative blocking";

    LatenessByStep byStep;
    byStep.setLoop(3);
    byStep.add(QStringLiteral("voice"), 4, events, 12.5);                    // 5, 7 and 9; 6 and 8 unseen
    byStep.add(QStringLiteral("voice"), 9, events, 99.0);                    // nothing new
    byStep.add(QStringLiteral("channels"), 0, {events[0]}, 3.0);             // only a tick under 100 ms
    const QString table = byStep.table();
    EXPECT_TRUE(table.contains(QStringLiteral("voice"))) << table.toStdString();
    EXPECT_FALSE(table.contains(QStringLiteral("channels"))) << "a step never over 100 ms has no line";
    EXPECT_TRUE(table.contains(QStringLiteral("1/2"))) << "one run of two was late";
    EXPECT_TRUE(table.contains(QStringLiteral("300 (10/0/340)"))) << "the worst tick and its split";
    EXPECT_TRUE(table.contains(QStringLiteral("12.5"))) << "the load of the late run only";
    EXPECT_TRUE(table.contains(QStringLiteral("2 ticks over 50 ms not seen")));
    const QStringList lines = byStep.eventsCsv().trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("3,voice,250.5,20.0,200.0,80.5,3,12.50"));
    EXPECT_TRUE(table.contains(QStringLiteral(" 15 "))) << "the page-ins of the late ticks";
}

TEST(SoakSeries, DescriptorKindsAndHoldingsAgainstTheFirstFullLoop)
{
    const std::vector<std::pair<QString, QString>> kinds = {
        {QStringLiteral("socket:[48211]"), QStringLiteral("socket")},
        {QStringLiteral("pipe:[9]"), QStringLiteral("pipe")},
        {QStringLiteral("anon_inode:[eventfd]"), QStringLiteral("anon_inode:[eventfd]")},
        {QStringLiteral("/memfd:xshmfence (deleted)"), QStringLiteral("/memfd:xshmfence")},
        {QStringLiteral("/usr/share/mime/mime.cache"), QStringLiteral("/usr/share/mime/mime.cache")},
        {QString(), QStringLiteral("?")},
    };
    for (const auto &[target, kind] : kinds) {
        EXPECT_EQ(descriptorKind(target), kind) << target.toStdString();
    }

    const Inventory start{{{QStringLiteral("wendro"), 1}}, {{QStringLiteral("socket"), 2}}};
    Inventory pooled = start;
    pooled.threads[QStringLiteral("Thread (pooled)")] = 2;
    pooled.descriptors[QStringLiteral("anon_inode:[eventfd]")] = 2;
    EXPECT_EQ(inventoryChange(start, start), QString());
    EXPECT_EQ(inventoryChange(start, pooled),
              QStringLiteral("threads +2 Thread (pooled); descriptors +2 anon_inode:[eventfd]"));
    EXPECT_EQ(inventoryChange(pooled, start),
              QStringLiteral("threads -2 Thread (pooled); descriptors -2 anon_inode:[eventfd]"));

    // A loop with a skipped step sets no level; the most a full loop held of each kind is the
    // level (the pool it filled), and a loop end is listed only for the kinds it holds more of.
    LoopLevels levels;
    levels.add(1, start, start, false);
    EXPECT_FALSE(levels.hasBaseline());
    levels.add(2, start, pooled, true);
    levels.add(3, pooled, pooled, true);
    levels.add(4, start, pooled, true);
    EXPECT_EQ(levels.baselineLoop(), 2);
    EXPECT_TRUE(levels.above().isEmpty());
    Inventory leaking = start;
    leaking.descriptors[QStringLiteral("socket")] = 3;
    levels.add(5, leaking, pooled, true);
    ASSERT_EQ(levels.above().size(), 1);
    EXPECT_EQ(levels.above().front(), QStringLiteral("loop 5: descriptors +1 socket"));
}

} // namespace
} // namespace soak
