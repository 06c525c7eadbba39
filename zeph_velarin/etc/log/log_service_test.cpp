#include "etc/log/log_base_service.h"
#include "etc/log/log_service.h"

#include "env_service/env_table.h"
#include "etc/version/version_service.h"
#include "json_qt/json_qt.h"
#include "logging/logger.h"
#include "service/path/path_service.h"
#include "service/path/path_service_for_desktop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zeph {
namespace {

class LogServiceTest : public ::testing::Test {
protected:
    void start(const QByteArray &dotEnv)
    {
        QFile env(m_dir.filePath(".env"));
        ASSERT_TRUE(env.open(QIODevice::WriteOnly));
        env.write("ZEPH_DEV_FAKE_VERSION=1.12.3\nZEPH_DEV_FAKE_COMMIT_ID=abcdef12\n" + dotEnv);
        env.close();
        env_service::EnvTable::instance().resetForTest({}, m_dir.filePath("wendro"));
        env_service::EnvTable::instance().ensureSync();
        PathServiceForDesktop::instance().resetForTest(m_dir.filePath("data"), m_dir.filePath("wendro"));
        PathServiceForDesktop::instance().ensureSync();
        VersionService::resetForTest({}, {});
        VersionService::ensureSync();
        LogService::instance().resetForTest();
        LogService::instance().ensureSync();
    }
    void SetUp() override
    {
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) { m_lines.append(record.loggerName + "|" + record.message); });
    }
    void TearDown() override
    {
        LogBaseService::instance().resetForTest();
        LogService::instance().resetForTest();
        logging::RootLogger::instance().resetForTest();
        PathServiceForDesktop::instance().resetForTest();
        env_service::EnvTable::instance().resetForTest();
        VersionService::resetForTest({}, {});
    }

    QTemporaryDir m_dir;
    QObject m_context;
    QStringList m_lines;
};

HttpTraceRecord response(const QString &url)
{
    return {url, {{"Wendro-Signature", "tok"}, {"zeph_signature", "tok"}, {"Wendro-Uid", "7"}}, "{\"A\":1}", "{\"Data\":2}"};
}

TEST_F(LogServiceTest, HttpTraceFiltersByLowerCasedKeywordsAndHidesSignature)
{
    start("ZEPH_DEV_ENABLED_HTTP_LOG=true\nZEPH_DEV_HTTP_URL_KEYWORDS=Area,login\n");
    EXPECT_TRUE(LogService::instance().httpLogOn());
    LogService::instance().logHttpResponse(response("https://h/client/v1/AREA/list"));
    LogService::instance().logHttpResponse(response("https://h/client/v1/user/info"));
    LogService::instance().logHttpResponse(response(""));
    ASSERT_EQ(m_lines.size(), 1);
    EXPECT_TRUE(m_lines[0].startsWith("http.log|")) << m_lines[0].toStdString();
    EXPECT_TRUE(m_lines[0].contains(" #url:https://h/client/v1/area/list #requestHeaderString:{wendro-uid: 7}"
                                    " #requestBodyString:{\"a\":1} #data:{\"Data\":2}"))
        << m_lines[0].toStdString();
    EXPECT_FALSE(m_lines[0].contains("tok"));
}

TEST_F(LogServiceTest, NoUrlKeywordsTraceEverything)
{
    start("ZEPH_DEV_ENABLED_HTTP_LOG=true\n");
    LogService::instance().logHttpResponse(response("https://h/x"));
    EXPECT_EQ(m_lines.size(), 1);
}

TEST_F(LogServiceTest, SocketTraceSelectsByTypeOrKeyword)
{
    start("ZEPH_DEV_SOCKET_KEY_TYPE=3\nZEPH_DEV_SOCKET_KEYWORDS=xyz\n");
    LogService::instance().logSocket(3, "anything");
    LogService::instance().logSocket(4, "no match");
    LogService::instance().logSocket(4, "has xyz inside");
    LogService::instance().logSocket(4, "has XYZ inside");
    ASSERT_EQ(m_lines.size(), 2);
    EXPECT_TRUE(m_lines[0].endsWith(" #type:3 #anything"));
    EXPECT_TRUE(m_lines[1].endsWith(" #type:4 #has xyz inside"));

    m_lines.clear();
    start("");
    LogService::instance().logSocket(9, "every event");
    EXPECT_EQ(m_lines.size(), 1);
}

TEST_F(LogServiceTest, FileLogKeepsOnlyWarningAndAboveInTheRunsFile)
{
    start("ZEPH_DEV_ENABLED_LOG_TO_FILE=true\n");
    ASSERT_TRUE(LogBaseService::instance().hasFileLog());
    logging::Logger("toast").info("info never in the file");
    logging::Logger("service.network").warning("checkInternet none");
    const QStringList files = QDir(m_dir.filePath("data/wendro/log")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.log$)").match(files[0]).hasMatch())
        << files[0].toStdString();
    QFile file(m_dir.filePath("data/wendro/log/" + files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(content.contains("info never"));
    EXPECT_TRUE(content.endsWith(" || service.network| WARNING | checkInternet none \n")) << content.toStdString();
}

TEST_F(LogServiceTest, StartRecordHasKeysInOrderAndIsReplaced)
{
    start("ZEPH_X=1\n");
    LogService::instance().writeEnter(false);
    LogService::instance().writeEnter(true);
    QFile file(LogBaseService::instance().enterLogPath());
    EXPECT_EQ(file.fileName(), m_dir.filePath("data/wendro/zephEnter.log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto record = json_qt::parse(file.readAll());
    ASSERT_TRUE(record.has_value());
    QStringList keys;
    for (const auto &item : record->items()) {
        keys.append(QString::fromStdString(item.key()));
    }
    EXPECT_EQ(keys, QStringList({"version", "commit", "timeStamp", "time", "env", "enter"}));
    EXPECT_EQ((*record)["version"], "1.12.3");
    EXPECT_EQ((*record)["commit"], "abcdef12");
    EXPECT_EQ((*record)["enter"], true);
    EXPECT_TRUE((*record)["env"].get<std::string>().find("ZEPH_X:1") != std::string::npos);
    EXPECT_EQ((*record)["time"].get<std::string>().size(), std::string("2024-05-01 09:30:00.123456").size());
}

} // namespace
} // namespace zeph
