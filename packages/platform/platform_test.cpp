#include "platform/auto_start.h"
#include "platform/running_programs.h"
#include "platform/top_level_windows.h"

#include "support/async_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(XdgAutoStart, WritesReadsAndRemovesTheEntry)
{
    QTemporaryDir dir;
    XdgAutoStart autoStart("wendro", dir.path());
    EXPECT_FALSE(test_support::runTask(autoStart.autoStart()));
    EXPECT_THROW(test_support::runTask(autoStart.setAutoStart(true)), std::runtime_error) << "no executable yet";
    autoStart.initAutoStart("/opt/my apps/wendro\"$x");
    test_support::runTask(autoStart.setAutoStart(true));
    EXPECT_TRUE(test_support::runTask(autoStart.autoStart()));
    QFile file(dir.filePath("autostart/wendro.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Exec=\"/opt/my apps/wendro\\\"\\$x\"\n"));
    test_support::runTask(autoStart.setAutoStart(false));
    EXPECT_FALSE(test_support::runTask(autoStart.autoStart()));
}

TEST(RunningPrograms, TitleIsTheTextAfterTheLastDash)
{
    EXPECT_EQ(RunningPrograms::titleOf("Steam - Friends - Dota 2 "), "Dota 2");
    EXPECT_EQ(RunningPrograms::titleOf("Plain"), "Plain");
}

TEST(XdgAutoStart, IsOnOnlyWhileTheEntryStartsThisProgramAndIsNotTurnedOff)
{
    const QString self = "/opt/wendro/wendro";
    const QString entry = XdgAutoStart::entryText(self);
    const struct {
        const char *name;
        QString text;
        bool on;
    } cases[] = {
        {"our own entry", entry, true},
        {"another program", XdgAutoStart::entryText("/usr/bin/other"), false},
        {"a copy in another folder", XdgAutoStart::entryText("/tmp/wendro"), false},
        {"hidden", entry + "Hidden=true\n", false},
        {"hidden with blanks", entry + "Hidden = true\n", false},
        {"not hidden", entry + "Hidden=false\n", true},
        {"turned off by the desktop", QString(entry).replace("X-GNOME-Autostart-enabled=true", "X-GNOME-Autostart-enabled=false"), false},
        {"unquoted Exec with arguments", "[Desktop Entry]\nExec=/opt/wendro/wendro --minimized\n", true},
        {"Exec in another group", "[Desktop Action x]\nExec=/opt/wendro/wendro\n", false},
        {"unclosed quote", "[Desktop Entry]\nExec=\"/opt/wendro/wendro\n", false},
        {"no Exec", "[Desktop Entry]\nType=Application\n", false},
        {"empty", "", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(XdgAutoStart::entryStarts(c.text, self), c.on) << c.name;
    }
    const QString odd = "/opt/my apps/wen\"dro$%x\\";
    EXPECT_TRUE(XdgAutoStart::entryStarts(XdgAutoStart::entryText(odd), odd)) << "quoting round trip";
}

TEST(XdgAutoStart, TheDefaultEntryIsNamedForTheProductAndFollowsTheExecutable)
{
    QTemporaryDir dir;
    EXPECT_TRUE(XdgAutoStart().entryPath().endsWith("/autostart/zephChat.desktop")) << "computed, not written";
    XdgAutoStart autoStart("zephChat", dir.path());
    autoStart.initAutoStart("/opt/wendro/wendro");
    test_support::runTask(autoStart.setAutoStart(true));
    EXPECT_TRUE(test_support::runTask(autoStart.autoStart()));
    XdgAutoStart moved("zephChat", dir.path());
    moved.initAutoStart("/home/u/wendro/wendro");
    EXPECT_FALSE(test_support::runTask(moved.autoStart())) << "the entry starts an older copy";
}
