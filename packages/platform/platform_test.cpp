#include "platform/auto_start.h"
#include "platform/running_programs.h"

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

TEST(RunningPrograms, ProcListingFindsThisProgramOnceAndPrefersWindowTitles)
{
    const QList<RunningProgram> programs = ProcRunningPrograms("/proc", [] { return QHash<qint64, QString>(); }).list();
    int self = 0;
    for (const auto &program : programs)
        self += program.exe == "platform_tests" ? 1 : 0;
    EXPECT_EQ(self, 1);

    const qint64 pid = QCoreApplication::applicationPid();
    const QList<RunningProgram> windowed =
        ProcRunningPrograms("/proc", [pid] { return QHash<qint64, QString>{{pid, "Tests - Platform Window"}}; }).list();
    ASSERT_EQ(windowed.size(), 1) << "only programs with a window count when there are windows";
    EXPECT_EQ(windowed[0], (RunningProgram{"platform_tests", "Platform Window", true}));
}
