#include "service/store/store_runner.h"
#include "service/store/store_service.h"

#include "env_service/env_table.h"
#include "etc/error/error_service.h"
#include "service/path/path_service_for_desktop.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using json_qt::Json;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        PathServiceForDesktop::instance().ensureSync();
        StoreService::instance().resetForTest();
    }
    void TearDown() override
    {
        StoreRunner::holdWritesForTest(false);
        StoreRunner::waitForWrites(); // nothing of this test is written into the next one's folder
        StoreService::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
    }

    QString sandbox(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_dir.filePath("data/wendro") : m_dir.filePath("data/wendro/" + relative);
    }

    static void writeRaw(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static std::optional<Json> fileDocument(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return json_qt::parse(file.readAll());
    }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
};

TEST_F(StoreTest, BurstOfWritesGivesOneFileWriteWithTheLastDocument)
{
    // The burst must stay well inside the write-back delay even on a loaded machine.
    timing::ScopedTimeScale burst(0.2);
    SystemStore &store = StoreService::instance().systemStore();
    const int before = StoreRunner::writeCount();
    for (int i = 1; i <= 3; ++i) {
        test_support::runTask(store.writeCache("v2.json", Json::object({{"n", i}}), {"voice"}));
        test_support::processEventsFor(std::chrono::milliseconds(2));
    }
    const QString path = sandbox("voice/v2.json");
    EXPECT_FALSE(QFile::exists(path));
    // Reads are answered from memory before the file exists.
    EXPECT_EQ(test_support::runTask(store.readCache("v2.json", {"voice"})), Json::object({{"n", 3}}));
    ASSERT_TRUE(test_support::waitFor([&] { return QFile::exists(path); }, std::chrono::seconds(1)));
    test_support::processEventsFor(std::chrono::milliseconds(30));
    StoreRunner::waitForWrites();
    EXPECT_EQ(StoreRunner::writeCount() - before, 1);
    EXPECT_EQ(fileDocument(path), Json::object({{"n", 3}}));
    EXPECT_EQ(test_support::runTask(store.readCache("v2.json", {"voice"})), Json::object({{"n", 3}}));
}

TEST_F(StoreTest, AWriteBackNeverWaitsForTheDiskAndWritesTheNewestDocument)
{
    SystemStore &store = StoreService::instance().systemStore();
    const QString path = sandbox("voice/v2.json");
    const int before = StoreRunner::writeCount();
    StoreRunner::holdWritesForTest(true);
    store.writeCacheSync("v2.json", Json::object({{"n", 1}}), {"voice"});
    store.flush(); // hands it to the writer, which does not answer
    store.writeCacheSync("v2.json", Json::object({{"n", 2}}), {"voice"});
    store.flush();
    EXPECT_TRUE(StoreRunner::isWriting(path));
    EXPECT_FALSE(QFile::exists(path));
    // Reads are answered from memory meanwhile; the file is not read half-written.
    EXPECT_EQ(store.readCacheSync("v2.json", {"voice"}), Json::object({{"n", 2}}));
    EXPECT_FALSE(StoreRunner::readDataSync(path).has_value());
    StoreRunner::holdWritesForTest(false);
    StoreRunner::waitForWrites();
    EXPECT_FALSE(StoreRunner::isWriting(path));
    EXPECT_EQ(StoreRunner::writeCount() - before, 1);
    EXPECT_EQ(fileDocument(path), Json::object({{"n", 2}}));
}

TEST_F(StoreTest, FlushWritesPendingDocumentsAtOnce)
{
    timing::ScopedTimeScale slow(1.0);
    SystemStore &store = StoreService::instance().systemStore();
    store.writeCacheSync("app_window", Json::object({{"w", 800}}));
    EXPECT_TRUE(store.hasPendingWrites());
    StoreService::instance().flushAll();
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_EQ(fileDocument(sandbox("app_window")), Json::object({{"w", 800}}));
}

TEST_F(StoreTest, UserChangeFlushesTheFormerUsersDocuments)
{
    timing::ScopedTimeScale slow(1.0);
    StoreService &service = StoreService::instance();
    UserStore &store = service.userStore();
    EXPECT_EQ(store.base(), sandbox());
    service.login("42");
    store.writeCacheSync("token", Json::object({{"c1", "pw"}}), {"channel"});
    service.login("43");
    StoreRunner::waitForWrites();
    EXPECT_EQ(fileDocument(sandbox("42/channel/token")), Json::object({{"c1", "pw"}}));
    EXPECT_EQ(store.base(), sandbox("43"));
    // Scopes make distinct files.
    EXPECT_NE(store.documentPath("x", {"a"}), store.documentPath("x", {"b"}));
    service.logout();
    EXPECT_EQ(store.base(), sandbox());
}

TEST_F(StoreTest, AHostileUidCannotMoveTheUsersDocumentsOutOfTheSandbox)
{
    StoreService &service = StoreService::instance();
    UserStore &store = service.userStore();
    for (const QString &uid : {QStringLiteral("../../escaped"), QStringLiteral(".."), m_dir.filePath("absolute")}) {
        SCOPED_TRACE(uid.toStdString());
        service.login(uid);
        store.writeCacheSync("token", Json::object({{"c1", "pw"}}), {"channel"});
        StoreService::instance().flushAll();
        const QString written = store.documentPath("token", {"channel"});
        EXPECT_EQ(fileDocument(written), Json::object({{"c1", "pw"}}));
        EXPECT_TRUE(QFileInfo(written).canonicalFilePath().startsWith(QFileInfo(sandbox()).canonicalFilePath() + "/"));
        EXPECT_EQ(QFileInfo(store.base()).absolutePath(), sandbox());
        service.logout();
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("escaped")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("absolute")));
}

TEST_F(StoreTest, BadFilesReadAsNone)
{
    ErrorService::resetForTest();
    struct Case {
        const char *bytes;
        std::optional<Json> expected;
    };
    const Case cases[] = {
        {"[1,2]", std::nullopt},
        {"{\"a\":1,\"b\":null,\"c\":{\"d\":null}}", Json::object({{"a", 1}, {"c", Json::object({{"d", nullptr}})}})},
        {"{\"a\":", std::nullopt},
        {"{\"a\":\"\xff\xfe\"}", std::nullopt},
        {"", std::nullopt},
    };
    int i = 0;
    for (const Case &c : cases) {
        const QString name = QString("doc%1").arg(i++);
        writeRaw(sandbox(name), c.bytes);
        EXPECT_EQ(StoreService::instance().systemStore().readCacheSync(name), c.expected) << c.bytes;
    }
    EXPECT_FALSE(StoreService::instance().systemStore().readCacheSync("never-written").has_value());
    EXPECT_FALSE(StoreService::instance().systemStore().isCacheExistSync("never-written"));
    EXPECT_TRUE(StoreService::instance().systemStore().isCacheExistSync("doc0"));
}

TEST_F(StoreTest, FailedWriteKeepsMemoryAndDoesNotBlockLaterWrites)
{
    ErrorService::resetForTest();
    // A plain file where the scope folder should be makes the write fail.
    writeRaw(sandbox("blocked"), "x");
    StoreRunner::writeDataSync(sandbox("blocked/doc"), Json::object({{"a", 1}}));
    EXPECT_FALSE(StoreRunner::isWriting(sandbox("blocked/doc")));
    QFile::remove(sandbox("blocked"));
    StoreRunner::writeDataSync(sandbox("blocked/doc"), Json::object({{"a", 2}}));
    EXPECT_EQ(fileDocument(sandbox("blocked/doc")), Json::object({{"a", 2}}));
}

} // namespace
} // namespace zeph
