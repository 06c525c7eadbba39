#include "service/path/path_service.h"
#include "service/path/path_service_for_desktop.h"

#include "env_service/env_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zeph {
namespace {

class PathServiceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    PathService start(const QByteArray &dotEnv)
    {
        QFile file(m_dir.filePath(".env"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dotEnv);
        file.close();
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("app/wendro"));
        PathService paths;
        paths.platformInstance().ensureSync();
        return paths;
    }

    QTemporaryDir m_dir;
};

TEST_F(PathServiceTest, SandboxDefaultIsPrivateAndSwitchesChooseIt)
{
    PathService paths = start("");
    EXPECT_EQ(paths.sandboxDirPath(), m_dir.filePath("data/wendro"));
    EXPECT_TRUE(QFileInfo(paths.sandboxDirPath()).isDir());
    EXPECT_EQ(QFileInfo(paths.sandboxDirPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(paths.userSandboxDirPath("123"), m_dir.filePath("data/wendro/123"));
    EXPECT_FALSE(QFileInfo::exists(paths.userSandboxDirPath("123")));
    EXPECT_EQ(paths.execFile("convert"), m_dir.filePath("app/convert"));
    EXPECT_EQ(paths.captchaHtmlPath(), m_dir.filePath("data/wendro/vc.html"));

    PathServiceTest::TearDown();
    EXPECT_EQ(start("ZEPH_DEV_SANDBOX_NAME=test1\n").sandboxDirPath(), m_dir.filePath("data/test1"));
    PathServiceTest::TearDown();
    const QString forced = m_dir.filePath("forced/s");
    EXPECT_EQ(start(("ZEPH_DEV_SANDBOX_NAME=test1\nZEPH_DEV_SANDBOX_PATH=" + forced + "\n").toUtf8()).sandboxDirPath(),
              forced);
}

TEST_F(PathServiceTest, HostileUidsKeepEveryUserFolderInsideTheSandbox)
{
    PathService paths = start("");
    const QString sandbox = QFileInfo(paths.sandboxDirPath()).canonicalFilePath();
    const QStringList hostile{"..", ".", "/", "", "../../escaped", "a/../..", "/etc", "a\\..\\..", "C:",
                              QString(300, QLatin1Char('9')), QStringLiteral("用户"), QStringLiteral("é"),
                              QString(QChar(0)), "~", "a b"};
    QStringList folders;
    for (const QString &uid : hostile) {
        SCOPED_TRACE(uid.toStdString());
        const QString folder = paths.userSandboxDirPath(uid);
        const QString name = QFileInfo(folder).fileName();
        EXPECT_EQ(name.size(), 32) << "hashed, not used as it is";
        EXPECT_EQ(QFileInfo(folder).absolutePath(), paths.sandboxDirPath());
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(QFileInfo(QFileInfo(folder).canonicalFilePath()).absolutePath(), sandbox);
        folders.append(name);
    }
    folders.removeDuplicates();
    EXPECT_EQ(folders.size(), hostile.size()) << "distinct uids get distinct folders";
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("escaped")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("data/escaped")));

    // Ordinary ids stay readable, up to 64 characters.
    for (const QString &uid : {QStringLiteral("10001"), QStringLiteral("a-B_9"), QString(64, QLatin1Char('7'))}) {
        EXPECT_EQ(paths.userSandboxDirPath(uid), m_dir.filePath("data/wendro/") + uid);
    }
}

TEST_F(PathServiceTest, RelativeOrUnknownSandboxNamesNoFolder)
{
    // Before the sandbox is known, and when a switch names a relative one, no folder of the
    // sandbox has a path: a relative one would land wherever the process was started.
    PathService unready;
    EXPECT_TRUE(unready.sandboxDirPath().isEmpty());
    for (const QString &path : {unready.userSandboxDirPath("u1"), unready.logDirPath(), unready.captchaHtmlPath(),
                                unready.sandboxDirWebviewDirPath(), unready.sandboxWebviewRunnerPath()}) {
        EXPECT_TRUE(path.isEmpty()) << path.toStdString();
    }

    const QString workFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    PathService paths = start("ZEPH_DEV_SANDBOX_PATH=relative/s\n");
    EXPECT_FALSE(paths.platformInstance().isReady());
    EXPECT_TRUE(paths.sandboxDirPath().isEmpty());
    EXPECT_TRUE(paths.userSandboxDirPath("u1").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("relative")));
    QDir::setCurrent(workFolder);
}

TEST_F(PathServiceTest, CopyPathRecreatesTreeWithEmptyFoldersAndLinks)
{
    const QString from = m_dir.filePath("from");
    QDir().mkpath(from + "/empty");
    QDir().mkpath(from + "/sub");
    QFile file(from + "/sub/a.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new");
    file.close();
    ASSERT_TRUE(QFile::link("sub/a.txt", from + "/link"));
    const QString to = m_dir.filePath("to");
    QDir().mkpath(to + "/sub");
    QFile old(to + "/sub/a.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    PathService::copyPathSync(from, to);
    EXPECT_TRUE(QFileInfo(to + "/empty").isDir());
    QFile copied(to + "/sub/a.txt");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "new");
    EXPECT_TRUE(QFileInfo(to + "/link").isSymLink());
    EXPECT_THROW(PathService::copyPathSync(m_dir.filePath("missing"), to), std::runtime_error);
}

TEST_F(PathServiceTest, WriteAccessCheckLeavesNothingBehind)
{
    const QString folder = m_dir.filePath("ro");
    QDir().mkpath(folder);
    EXPECT_TRUE(PathService::checkDirectoryWriteAccessSync(folder));
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_FALSE(PathService::checkDirectoryWriteAccessSync(m_dir.filePath("missing")));
    if (::geteuid() != 0) { // root writes anywhere
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(PathService::checkDirectoryWriteAccessSync(folder));
        EXPECT_TRUE(QDir(folder).isEmpty());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
} // namespace zeph
