#include "logging/log_file_sink.h"
#include "logging/log_time.h"
#include "logging/logger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace logging {
namespace {

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { RootLogger::instance().resetForTest(); }
};

TEST_F(LoggerTest, RootLevelDecidesForEveryLogger)
{
    QList<LogRecord> records;
    QObject context;
    QObject::connect(&RootLogger::instance(), &RootLogger::recordEmitted, &context,
                     [&records](const LogRecord &record) { records.append(record); });
    RootLogger::instance().setLevel(Level::warning);
    Logger("toast").info("info dropped");
    Logger("service.network").warning("kept");
    Logger("a.b").severe("also kept", "boom");
    Logger("a.b").fine("dropped");
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].loggerName, "service.network");
    EXPECT_EQ(records[0].level, Level::warning);
    EXPECT_EQ(records[1].error, "boom");
    EXPECT_LT(records[0].sequence, records[1].sequence);
    EXPECT_EQ(Logger("service.network").parentName(), "service");
}

TEST_F(LoggerTest, TimeTextHasSixFractionDigits)
{
    const QDateTime time(QDate(2024, 5, 1), QTime(9, 30, 0, 123), Qt::LocalTime);
    EXPECT_EQ(timeText(time), "2024-05-01 09:30:00.123000");
}

TEST_F(LoggerTest, FileSinkAppendsLinesInHouseFormat)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log/2024-05-01-09-30-00.log");
    QFile existing(path);
    {
        LogFileSink sink(path);
        ASSERT_TRUE(sink.isOpen());
        RootLogger::instance().setLevel(Level::warning);
        Logger("toast").info("never");
        Logger("http.log").warning("first");
    }
    {
        // A second start in the same second appends to the same file.
        LogFileSink sink(path);
        Logger("socket.log").severe("second");
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(existing.readAll()).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(" || http.log| WARNING | first ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" || socket.log| SEVERE | second ")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[0].indexOf(" || "), QString("2024-05-01 09:30:00.123000").size());
}

TEST_F(LoggerTest, LineOfUsesRecordFields)
{
    LogRecord record;
    record.level = Level::shout;
    record.loggerName = "x";
    record.message = "m";
    record.time = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6), Qt::LocalTime);
    EXPECT_EQ(LogFileSink::lineOf(record), QByteArray("2024-01-02 03:04:05.006000 || x| SHOUT | m \n"));
}

} // namespace
} // namespace logging
