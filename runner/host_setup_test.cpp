#include "runner/host_setup.h"

#include <gtest/gtest.h>

TEST(HostSetup, ArgumentsArriveInUtf8WithoutTheProgramAndBrokenOnesEmpty)
{
    QByteArray program("/opt/wendro/wendro");
    QByteArray plain("--flag");
    QByteArray chinese("频道");
    QByteArray broken("\xff\xfe");
    char *argv[] = {program.data(), plain.data(), chinese.data(), broken.data(), nullptr};
    const QList<QByteArray> arguments = runner::applicationArguments(4, argv);
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0], "--flag");
    EXPECT_EQ(QString::fromUtf8(arguments[1]), QStringLiteral("频道"));
    EXPECT_TRUE(arguments[2].isEmpty());
    EXPECT_TRUE(runner::applicationArguments(1, argv).isEmpty());
}

TEST(HostSetup, AsksForXcbOnlyUnderWaylandWithAnXDisplayAndNoChoiceOfTheUser)
{
    struct Case {
        const char *wayland;
        const char *display;
        const char *chosen;
        QByteArray expected;
    };
    const Case cases[] = {
        {"wayland-0", ":0", "", "xcb"},
        {"wayland-0", "", "", ""},
        {"", ":0", "", ""},
        {"wayland-0", ":0", "wayland", ""},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        if (*c.wayland) environment.insert("WAYLAND_DISPLAY", c.wayland);
        if (*c.display) environment.insert("DISPLAY", c.display);
        if (*c.chosen) environment.insert("QT_QPA_PLATFORM", c.chosen);
        EXPECT_EQ(runner::preferredPlatform(environment), c.expected) << c.wayland << "|" << c.display << "|" << c.chosen;
    }
}
