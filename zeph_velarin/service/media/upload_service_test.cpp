#include "service/media/upload_service.h"

#include "fake_service/fake_service.h"
#include "logging/logger.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;

namespace {

class UploadServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.listen());
        m_file = m_dir.filePath("avatar.webp");
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_content);
        file.close();
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QStringLiteral("service.upload")) {
                                 m_records.push_back(record);
                             }
                         });
        logging::RootLogger::instance().setLevel(logging::Level::all);
    }
    void TearDown() override { logging::RootLogger::instance().resetForTest(); }

    void answer(QList<int> statuses)
    {
        m_service.route("PUT", "/bucket/avatar.webp", [this, statuses](const RecordedRequest &) {
            return Reply::withStatus(statuses.value(m_calls++, statuses.last()));
        });
    }
    QString url() const { return m_service.httpUrl().toString() + "/bucket/avatar.webp?X-Sig=abc"; }

    QTemporaryDir m_dir;
    FakeService m_service;
    zeph::UploadService m_uploads;
    QByteArray m_content = QByteArray(300'000, 'w');
    QString m_file;
    int m_calls = 0;
    QObject m_context;
    std::vector<logging::LogRecord> m_records;
};

TEST_F(UploadServiceTest, StreamsThePutAndRetriesRefusalsThreeSecondsApart)
{
    timing::ScopedTimeScale scale(0.01);
    answer({403, 403, 403, 200});
    QElapsedTimer clock;
    clock.start();

    test_support::runTask(m_uploads.uploadCosImage(zeph::FileHandle{m_file}, {{"x-extra", "1"}}, url()));

    EXPECT_GE(clock.elapsed(), test_support::coarseTimerFloor(3 * timing::scaled(std::chrono::seconds(3))));
    ASSERT_EQ(m_service.requests().size(), 4);
    for (const RecordedRequest &request : m_service.requests()) {
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.body, m_content);
        EXPECT_EQ(request.header("Content-Length"), "300000");
        EXPECT_EQ(request.header("x-extra"), "1");
        EXPECT_EQ(request.query.queryItemValue("X-Sig"), "abc");
    }
    ASSERT_FALSE(m_records.empty());
    EXPECT_TRUE(std::all_of(m_records.begin(), m_records.end(), [](const auto &r) { return r.level == logging::Level::fine; }));
    EXPECT_EQ(m_records.back().message, "progress  1.0 300000 300000");
}

TEST_F(UploadServiceTest, FourRefusalsFailWithUploadFailed)
{
    timing::ScopedTimeScale scale(0.01);
    answer({403});
    try {
        test_support::runTask(m_uploads.uploadCosImage(zeph::FileHandle{m_file}, {}, url()));
        FAIL() << "no failure";
    } catch (const zeph::UploadError &error) {
        EXPECT_STREQ(error.what(), "upload failed");
    }
    EXPECT_EQ(m_service.requests().size(), 4);
}

TEST_F(UploadServiceTest, ASilentPeerTimesOutAndCountsAsAFailedAttempt)
{
    timing::ScopedTimeScale scale(0.01);
    m_service.route("PUT", "/bucket/avatar.webp", [this](const RecordedRequest &) {
        Reply reply = Reply::withStatus(200);
        reply.hang = ++m_calls == 1; // the second attempt gets its answer
        return reply;
    });
    test_support::runTask(m_uploads.uploadCosImage(zeph::FileHandle{m_file}, {}, url()), std::chrono::seconds(60));
    EXPECT_EQ(m_calls, 2);

    m_calls = 0;
    m_service.route("PUT", "/bucket/avatar.webp", [this](const RecordedRequest &) {
        ++m_calls;
        Reply reply;
        reply.hang = true;
        return reply;
    });
    QElapsedTimer clock;
    clock.start();
    try {
        test_support::runTask(m_uploads.uploadCosImage(zeph::FileHandle{m_file}, {}, url()), std::chrono::seconds(60));
        FAIL() << "no failure";
    } catch (const zeph::UploadError &error) {
        EXPECT_STREQ(error.what(), "upload failed");
    }
    EXPECT_EQ(m_calls, zeph::UploadService::kAttempts);
    // Every attempt waited for its time-out; the network layer's coarse timer may fire 5 % early.
    EXPECT_GE(clock.elapsed(), zeph::UploadService::kAttempts * timing::scaledGuard(std::chrono::seconds(30)).count() * 9 / 10);
}

TEST_F(UploadServiceTest, TransportFailureEndsTheUploadAtOnce)
{
    timing::ScopedTimeScale scale(0.01);
    m_service.route("PUT", "/bucket/avatar.webp", [this](const RecordedRequest &) {
        ++m_calls;
        Reply reply;
        reply.drop = true;
        return reply;
    });
    EXPECT_THROW(test_support::runTask(m_uploads.uploadCosImage(zeph::FileHandle{m_file}, {}, url())), zeph::UploadError);
    // The network layer may resend an unanswered request once on its own; never four times.
    EXPECT_LE(m_calls, 2);
}

} // namespace
