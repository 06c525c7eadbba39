#include "ui/nav/nav_geometry.h"

#include <gtest/gtest.h>

using namespace zeph::nav_geometry;

namespace {

TEST(NavGeometry, MarkerTopTable)
{
    struct Case {
        const char *name;
        MarkerInput input;
        qreal top;
    };
    // H = 600: index 0 sits at 600 − 46 − 12 − 6 − 14 − 32 = 490; the clamps are 179 and H − 65.
    const Case cases[] = {
        {"discovery", {false, true, std::nullopt, 600, 0, true}, 94},
        {"chat", {true, false, std::nullopt, 600, 0, false}, 150},
        {"no area id", {false, false, std::nullopt, 600, 0, true}, kOffScreen},
        {"first area", {false, false, 0, 600, 0, true}, 490},
        {"third area, scrolled 20", {false, false, 2, 600, 20, true}, 490 - 112 + 20},
        {"icon below the strip, unchanged", {false, false, 0, 600, 100, true}, 535},
        {"icon below the strip, just selected", {false, false, 0, 600, 100, false}, 590},
        {"icon above the strip, unchanged", {false, false, 8, 600, 0, true}, 179},
        {"icon above the strip, just selected", {false, false, 8, 600, 0, false}, 42},
        {"area not in the list, first placement", {false, false, -1, 600, 0, false}, 546},
        {"area not in the list, later", {false, false, -1, 600, 0, true}, 535},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(markerTop(c.input), c.top) << c.name;
    }
}

TEST(NavGeometry, DropTable)
{
    const QStringList abc{"A", "B", "C"};
    struct Case {
        QString dragged;
        QString target;
        bool upper;
        std::optional<QStringList> order;
    };
    const Case cases[] = {
        {"A", "C", true, QStringList{"B", "C", "A"}},
        {"A", "C", false, QStringList{"B", "A", "C"}},
        {"C", "A", true, QStringList{"A", "C", "B"}},
        {"C", "A", false, QStringList{"C", "A", "B"}},
        {"B", "B", true, std::nullopt},
        {"X", "A", true, std::nullopt},
        {"A", "X", true, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dropOrder(abc, c.dragged, c.target, c.upper), c.order) << c.dragged.toStdString() << c.target.toStdString();
    }
}

TEST(NavGeometry, StepScrollStops)
{
    // 12 areas, a 318 px viewport.
    EXPECT_TRUE(stepScrollStops(2, 12, 0, 0, 318).isEmpty()) << "visible: no scroll";
    EXPECT_EQ(stepScrollStops(8, 12, 0, 0, 318), (QList<qreal>{0, 0, 56, 112, 168, 186})) << "beyond the visible end";
    EXPECT_EQ(stepScrollStops(1, 12, 80, 0, 318), (QList<qreal>{56, 56, 56})) << "cut at the visible start";
    EXPECT_EQ(stepScrollStops(-1, 12, 200, 0, 318), (QList<qreal>{200, 168, 112, 56, 0, -56}))
        << "not listed: back to the start, descending";
    EXPECT_EQ(stepDuration(10), std::chrono::milliseconds(30));
    EXPECT_EQ(stepDuration(11), std::chrono::milliseconds(100));
}

TEST(NavGeometry, DragBandsAndDurations)
{
    EXPECT_EQ(dragBand({30, 100}, 600), DragBand::upper);
    EXPECT_EQ(dragBand({30, 540}, 600), DragBand::lower);
    EXPECT_EQ(dragBand({30, 535}, 600), DragBand::none);
    EXPECT_EQ(dragBand({0, 100}, 600), DragBand::none);
    EXPECT_EQ(dragBand({71, 100}, 600), DragBand::none);
    EXPECT_EQ(autoScrollDuration(100.7), std::chrono::milliseconds(201));
}

} // namespace
