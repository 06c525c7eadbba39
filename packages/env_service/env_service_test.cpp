#include "env_service/env_service.h"
#include "env_service/env_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace env_service {
namespace {

class EnvServiceTest : public ::testing::Test {
protected:
    void TearDown() override { EnvTable::instance().resetForTest(); }

    // Fills the table from `process` and a ".env" holding `dotEnv` (none when null).
    void start(const QList<EnvMap::Entry> &process, const char *dotEnv)
    {
        EnvMap environment;
        for (const auto &[name, value] : process) {
            environment.set(name, value);
        }
        if (dotEnv != nullptr) {
            QFile file(m_dir.filePath(".env"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(dotEnv);
        }
        EnvTable::instance().resetForTest(environment, m_dir.filePath("wendro"));
        EnvTable::instance().ensureSync();
    }

    QTemporaryDir m_dir;
};

TEST_F(EnvServiceTest, TableIsEmptyBeforeEnsure)
{
    EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
    EXPECT_FALSE(EnvService::getEnvironment("PATH").has_value());
    EXPECT_EQ(EnvService::dump(), "");
}

TEST_F(EnvServiceTest, DotEnvBeatsProcessEnvironment)
{
    start({{"ZEPH_DEV_ENABLED_HTTP_LOG", "true"}, {"ZEPH_DEV_DEBUG_TOAST", "true"}},
          "ZEPH_DEV_ENABLED_HTTP_LOG=false\nZEPH_X=new\n");
    EXPECT_FALSE(EnvService::enabledHttpLog());
    EXPECT_TRUE(EnvService::enabledDebugToast());
    // A replaced entry keeps its place; a new one is appended.
    EXPECT_EQ(EnvService::dump(), "ZEPH_DEV_ENABLED_HTTP_LOG:false; ZEPH_DEV_DEBUG_TOAST:true; ZEPH_X:new");
}

TEST_F(EnvServiceTest, CorruptDotEnvIsIgnoredWhole)
{
    start({{"ZEPH_DEV_DEBUG_TOAST", "true"}}, "ZEPH_DEV_DEBUG_TOAST=false\n\xc3\x28\n");
    EXPECT_TRUE(EnvService::enabledDebugToast());
}

TEST_F(EnvServiceTest, BoolAndTextTrueReadings)
{
    start({}, "ZEPH_DEV_DEBUG_TOAST=true \nZEPH_DEV_ENABLED_MOCK_IM= true \nZEPH_DEV_ENABLED_KTV=True\n"
              "ZEPH_DEV_ENABLED_TIMER=\"true\"\nzeph_dev_enabled_local=true\n"
              "ZEPH_DEV_ENABLED_DEBUG_X=1\nZEPH_DEV_ENABLE_NEW_RICH_TEXT=false\n");
    EXPECT_FALSE(EnvService::enabledDebugToast());
    EXPECT_TRUE(EnvService::enabledMockIM());
    EXPECT_FALSE(EnvService::enabledKTV());
    EXPECT_TRUE(EnvService::enabledTimer());
    EXPECT_FALSE(EnvService::enabledLocal()); // names compare case included
    EXPECT_TRUE(EnvService::enableNewRichText());
    EXPECT_TRUE(EnvService::enabledSingleInstanced());
}

TEST_F(EnvServiceTest, NumbersAndRealsFallBackToDefaults)
{
    struct Case {
        const char *file;
        int gameTrack;
        int remoteMax;
        double threshold;
        const char *thresholdText;
    };
    const Case cases[] = {
        {"", 30, 200, 0.01, ""},
        {"ZEPH_DEV_GAME_TRACK_INTERVAL=-5\nZEPH_DEV_REMOTE_VOLUME_MAX=300\nZEPH_DEV_TALK_THRESHOLD= 0.05 \n", 0, 300, 0.05,
         "0.05"},
        {"ZEPH_DEV_GAME_TRACK_INTERVAL=abc\nZEPH_DEV_REMOTE_VOLUME_MAX= 300\nZEPH_DEV_TALK_THRESHOLD=x\n", 30, 200, 0.01, "x"},
        {"ZEPH_DEV_GAME_TRACK_INTERVAL=+7\nZEPH_DEV_REMOTE_VOLUME_MAX=99999999999\nZEPH_DEV_TALK_THRESHOLD=nan\n", 7, 200,
         0.01, "nan"},
    };
    for (const Case &c : cases) {
        start({}, c.file);
        EXPECT_EQ(EnvService::gameTrackInterval(), c.gameTrack) << c.file;
        EXPECT_EQ(EnvService::remoteVolumeMax(), c.remoteMax) << c.file;
        EXPECT_DOUBLE_EQ(EnvService::talkingThreshold(), c.threshold) << c.file;
        EXPECT_EQ(EnvService::talkingThresholdText(), c.thresholdText) << c.file;
        EXPECT_EQ(EnvService::enterRoomDelayTimeMilliseconds(), 1000);
    }
}

TEST_F(EnvServiceTest, TextSwitchesTrimAndDistinguishAbsence)
{
    start({}, "ZEPH_DEV_FAKE_VERSION=\" 1.2.3 \"\nZEPH_DEV_GO_SOCKET_PORT=\"\"\n");
    EXPECT_EQ(EnvService::fakeAppVersion(), QString("1.2.3"));
    EXPECT_EQ(EnvService::localGoSocketPort(), QString(""));
    EXPECT_FALSE(EnvService::fakeAppCommitID().has_value());
    EXPECT_EQ(EnvService::sandBoxDirName(), "");
}

TEST_F(EnvServiceTest, DumpListsZephAndProxyEntriesWithoutCredentials)
{
    start({{"PATH", "/bin"},
           {"HTTPS_PROXY", "http://user:secret@proxy.local:8080"},
           {"TEMP", "/tmp"},
           {"http_proxy", "proxy:3128"},
           {"ZEPH_X", "1"},
           {"ZEPHYR", "z"}},
          nullptr);
    EXPECT_EQ(EnvService::dump(), "HTTPS_PROXY:http://proxy.local:8080; http_proxy:proxy:3128; ZEPH_X:1; ZEPHYR:z");
}

TEST_F(EnvServiceTest, HttpProxySwitchReadsProcessEnvironmentOnly)
{
    start({}, "ZEPH_USE_HTTP_PROXY=true\n");
    EXPECT_FALSE(EnvService::useHttpProxy());
    start({{"ZEPH_USE_HTTP_PROXY", "true"}}, nullptr);
    EXPECT_TRUE(EnvService::useHttpProxy());
}

} // namespace
} // namespace env_service
