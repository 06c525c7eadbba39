#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using test_support::waitFor;
using namespace std::chrono_literals;

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program without a display, from `workingFolder`, and waits for its end.
struct ProgramRun {
    int code = -1;
    QString errors;
};
ProgramRun runProgram(const QString &program, const QString &workingFolder, const QProcessEnvironment &extra = {}, const QStringList &arguments = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString &key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(LauncherTest, StartsTheClientBesideItFromAnyWorkingFolderAndFailsLoudlyWithoutOne)
{
    QTemporaryDir install;
    QTemporaryDir elsewhere;
    const QString launcher = install.filePath("wendro-runner");
    ASSERT_TRUE(QFile::copy(WENDRO_TEST_LAUNCHER, launcher));
    // A decoy in the working folder must never be the one started.
    writeScript(elsewhere.filePath("wendro"), "echo decoy > \"" + elsewhere.filePath("decoy").toUtf8() + "\"\n");

    const ProgramRun missing = runProgram(launcher, elsewhere.path());
    EXPECT_NE(missing.code, 0);
    EXPECT_TRUE(missing.errors.contains("wendro")) << missing.errors.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("decoy")));

    const QString marker = install.filePath("started");
    writeScript(install.filePath("wendro"), "pwd > \"" + marker.toUtf8() + ".part\"; mv \"" + marker.toUtf8() + ".part\" \"" + marker.toUtf8() + "\"\n");
    const ProgramRun started = runProgram(launcher, elsewhere.path());
    EXPECT_EQ(started.code, 0) << started.errors.toStdString();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(marker); }, 10s));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("decoy")));
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(package.isValid() && app.isValid());
        program = package.filePath("installer");
        ASSERT_TRUE(QFile::copy(WENDRO_TEST_INSTALLER, program));
        QDir(package.path()).mkpath("client/data");
        writeScript(package.filePath("client/wendro"), "echo new client\n");
        QFile::setPermissions(package.filePath("client/wendro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile data(package.filePath("client/data/libapp.so"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write("new application");
        data.close();

        writeScript(app.filePath("wendro"), "echo old client\n");
        QDir(app.path()).mkpath("data");
        QFile old(app.filePath("data/libapp.so"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old application");
        old.close();
        started = app.filePath("launcher-started");
        writeScript(app.filePath("wendro-runner"), "echo yes > \"" + started.toUtf8() + "\"\n");
    }

    QTemporaryDir package;
    QTemporaryDir app;
    QString program;
    QString started;
};

TEST_F(InstallerTest, ReplacesTheClientFilesKeepingTheirRightsThenStartsTheLauncher)
{
    // The folder comes from the .env the updater leaves beside the installer.
    QFile env(package.filePath(".env"));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    env.write("ZEPH_UPDATE_DIR=\"" + app.path().toUtf8() + "\"\n");
    env.close();
    const ProgramRun run = runProgram(program, QDir::tempPath(), {}, {"--no-wait"});
    EXPECT_EQ(run.code, 0) << run.errors.toStdString();
    EXPECT_EQ(readAll(app.filePath("wendro")), "#!/bin/sh\necho new client\n");
    EXPECT_TRUE(QFileInfo(app.filePath("wendro")).isExecutable());
    EXPECT_EQ(readAll(app.filePath("data/libapp.so")), "new application");
    EXPECT_FALSE(QFile::exists(app.filePath("wendro.wendro-new")));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(started); }, 10s));
}

TEST_F(InstallerTest, AFolderWithoutTheClientIsRefusedAndNothingIsCopiedOrStarted)
{
    QTemporaryDir stranger;
    QProcessEnvironment environment;
    environment.insert("ZEPH_UPDATE_DIR", stranger.path());
    const ProgramRun run = runProgram(program, QDir::tempPath(), environment, {"--no-wait"});
    EXPECT_NE(run.code, 0);
    EXPECT_TRUE(run.errors.contains("wendro")) << run.errors.toStdString();
    EXPECT_TRUE(QDir(stranger.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(started));
}

} // namespace
