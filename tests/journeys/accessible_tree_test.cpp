#include "accessible_tree.h"

#include <gtest/gtest.h>

namespace journeys {
namespace {

AccessibleNode at(int depth, const QString &name, qint64 pid, int window)
{
    AccessibleNode node;
    node.depth = depth;
    node.name = name;
    node.pid = pid;
    node.window = window;
    return node;
}

// Two clients on one bus, their windows interleaved as the registry lists them: a process's
// tree keeps its windows whole, in order, numbered from 0, and nothing of the other's.
TEST(AccessibleTreeTest, OneProcessKeepsItsOwnWindowsWholeAndNumberedAnew)
{
    AccessibleTree both;
    both.nodes = {at(0, QStringLiteral("first main"), 100, 0), at(1, QStringLiteral("大厅"), 100, 0),
                  at(0, QStringLiteral("second main"), 200, 1), at(1, QStringLiteral("大厅"), 200, 1),
                  at(2, QStringLiteral("观看屏幕共享"), 200, 1), at(0, QStringLiteral("first dialog"), 100, 2),
                  at(1, QStringLiteral("开始共享"), 100, 2)};

    const AccessibleTree second = both.ofProcess(200);
    ASSERT_EQ(second.nodes.size(), 3);
    EXPECT_EQ(second.windows().size(), 1);
    EXPECT_EQ(second.mainWindow()->name, QStringLiteral("second main"));
    EXPECT_TRUE(second.contains(QStringLiteral("观看屏幕共享")));
    EXPECT_FALSE(second.contains(QStringLiteral("开始共享")));
    for (const AccessibleNode &node : second.nodes) {
        EXPECT_EQ(node.window, 0) << node.name.toStdString();
    }

    const AccessibleTree first = both.ofProcess(100);
    ASSERT_EQ(first.nodes.size(), 4);
    EXPECT_EQ(first.named(QStringLiteral("大厅")).size(), 1);
    EXPECT_EQ(first.first(QStringLiteral("开始共享"))->window, 1);
    EXPECT_TRUE(both.ofProcess(300).nodes.isEmpty());
}

} // namespace
} // namespace journeys
