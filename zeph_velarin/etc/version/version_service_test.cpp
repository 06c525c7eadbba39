#include "etc/version/version_service.h"

#include "env_service/env_table.h"
#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zeph {
namespace {

class VersionServiceTest : public ::testing::Test {
protected:
    void start(const QString &packageVersion, const QByteArray &dotEnv, const QByteArray &commit = "0123456789abcdef\n")
    {
        QFile env(m_dir.filePath(".env"));
        ASSERT_TRUE(env.open(QIODevice::WriteOnly));
        env.write(dotEnv);
        env.close();
        QFile asset(m_dir.filePath("commit"));
        ASSERT_TRUE(asset.open(QIODevice::WriteOnly));
        asset.write(commit);
        asset.close();
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        VersionService::resetForTest(packageVersion, m_dir.filePath("commit"));
    }
    void TearDown() override
    {
        env_service::EnvTable::instance().resetForTest();
        VersionService::resetForTest({}, {});
    }

    QTemporaryDir m_dir;
};

TEST_F(VersionServiceTest, PackageVersionGivesNumberPartsAndCommit)
{
    start("1.12.3", "");
    VersionService::ensureSync();
    EXPECT_EQ(VersionService::version(), "1.12.3");
    EXPECT_EQ(VersionService::versionNumber(), 1012003);
    EXPECT_EQ(VersionService::majorVersion(), 1);
    EXPECT_EQ(VersionService::minorVersion(), 12);
    EXPECT_EQ(VersionService::patchVersion(), 3);
    EXPECT_EQ(VersionService::commitId(), "01234567");
    EXPECT_EQ(VersionService::shortCommitId(), "012345");
}

TEST_F(VersionServiceTest, FakeSwitchesWinAndFakeCommitIsNotCut)
{
    start("1.12.3", "ZEPH_DEV_FAKE_VERSION=2.0.0\nZEPH_DEV_FAKE_COMMIT_ID= abcdef123 \n");
    VersionService::ensureSync();
    EXPECT_EQ(VersionService::version(), "2.0.0");
    EXPECT_EQ(VersionService::versionNumber(), 2000000);
    EXPECT_EQ(VersionService::commitId(), "abcdef123");
    EXPECT_EQ(VersionService::shortCommitId(), "abcdef");
}

TEST_F(VersionServiceTest, ParserSemVerAndBadVersionsAndMissingAsset)
{
    EXPECT_EQ(VersionService::parserSemVer("1.2.3"), QList<int>({1, 2, 3}));
    for (const char *bad : {"", "1.2", "1.2.3-beta", "a.b.c", "1.2.3.4"}) {
        EXPECT_TRUE(VersionService::parserSemVer(bad).isEmpty()) << bad;
    }
    start("1.2", "", "ab");
    VersionService::ensureSync();
    EXPECT_EQ(VersionService::versionNumber(), 0);
    EXPECT_EQ(VersionService::majorVersion(), 0);
    EXPECT_EQ(VersionService::commitId(), "ab");
    QFile::remove(m_dir.filePath("commit"));
    EXPECT_THROW(VersionService::ensureSync(), std::runtime_error);
    EXPECT_EQ(VersionService::version(), "1.2");
}

TEST_F(VersionServiceTest, GateOpensOnceAndOnlyForWaitersBeforeIt)
{
    start("1.0.0", "");
    bool passed = false;
    auto waiter = [&passed]() -> QCoro::Task<> { passed = co_await VersionService::whenPassed(); };
    auto task = waiter();
    VersionService::triggerVersionPassed();
    EXPECT_TRUE(test_support::waitFor([&passed] { return passed; }, std::chrono::seconds(1)));
    EXPECT_TRUE(VersionService::isPassed());
    // A later waiter waits for an opening that never comes.
    EXPECT_THROW(test_support::runTask(VersionService::whenPassed(), std::chrono::milliseconds(20)),
                 test_support::DeadlineExceeded);
}

} // namespace
} // namespace zeph
