#include "service/download/download_service.h"

#include "downloader/downloader.h"
#include "fake_service/fake_service.h"
#include "logging/logger.h"
#include "support/async_test.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;

namespace {

// Starts the second request while the first one runs.
QCoro::Task<std::pair<bool, bool>> downloadTwice(zeph::DownloadService &downloads, QString path, QString firstUrl,
                                                 QString secondUrl, int *firstProgress, int *secondProgress)
{
    auto first = downloads.download(path, firstUrl, [firstProgress](const auto &) { ++*firstProgress; });
    auto second = downloads.download(path, secondUrl, [secondProgress](const auto &) { ++*secondProgress; });
    const bool a = co_await std::move(first);
    const bool b = co_await std::move(second);
    co_return std::pair{a, b};
}

class DownloadServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.listen());
        QObject::connect(&logging::RootLogger::instance(), &logging::RootLogger::recordEmitted, &m_context,
                         [this](const logging::LogRecord &record) {
                             if (record.loggerName == QStringLiteral("service.download")) {
                                 m_logs.append(record.message);
                             }
                         });
    }

    QString url(const QString &pathAndQuery) const { return m_service.httpUrl().toString() + pathAndQuery; }

    int getsOf(const QString &path) const
    {
        return static_cast<int>(std::count_if(m_service.requests().begin(), m_service.requests().end(),
                                              [&](const RecordedRequest &r) { return r.path == path && r.method == "GET"; }));
    }

    QTemporaryDir m_dir;
    FakeService m_service;
    downloader::Downloader m_downloader;
    zeph::DownloadService m_downloads{m_downloader};
    QObject m_context;
    QStringList m_logs;
};

TEST_F(DownloadServiceTest, ConcurrentRequestsForOneKeyShareOneGet)
{
    m_service.route("GET", "/img/a.png", [](const RecordedRequest &) {
        Reply reply = Reply::text("picture bytes");
        reply.delayMs = 50;
        return reply;
    });
    const QString path = m_dir.filePath("a.png");
    int firstProgress = 0;
    int secondProgress = 0;

    const auto [a, b] = test_support::runTask(downloadTwice(m_downloads, path, url("/img/a.png?sign=one&w=2"),
                                                            url("/img/a.png?w=2&sign=two"), &firstProgress, &secondProgress));

    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(getsOf("/img/a.png"), 1);
    EXPECT_GT(firstProgress, 0);
    EXPECT_EQ(secondProgress, 0);
    EXPECT_EQ(m_logs.filter("download start ").size(), 1);
    EXPECT_EQ(m_logs.filter("download cache load " + path).size(), 1);
    EXPECT_TRUE(test_support::waitFor([&] { return m_logs.filter("download end ").size() == 1; }));

    // Another target path for the same URL is a transfer of its own.
    EXPECT_TRUE(test_support::runTask(m_downloads.download(m_dir.filePath("b.png"), url("/img/a.png?w=2"))));
    EXPECT_EQ(getsOf("/img/a.png"), 2);
}

TEST_F(DownloadServiceTest, FailedTransferFreesItsKeySoTheNextRequestRetries)
{
    // A port that refuses first and answers later, so both requests share one key.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString address = QStringLiteral("http://127.0.0.1:%1/later.bin").arg(port);
    const QString path = m_dir.filePath("later.bin");

    EXPECT_THROW(test_support::runTask(m_downloads.download(path, address)), downloader::DownloadError);

    FakeService later;
    ASSERT_TRUE(later.listen(port));
    later.route("GET", "/later.bin", [](const RecordedRequest &) { return Reply::text("data"); });
    EXPECT_TRUE(test_support::runTask(m_downloads.download(path, address)));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("data"));
}

// The downloader's client goes (the application quits) with a shared transfer waiting for its
// head: every sharer gets false, the key is freed, and a later request fetches again.
TEST_F(DownloadServiceTest, EndedTransfersAnswerEverySharerAndFreeTheirKey)
{
    bool hang = true;
    m_service.route("GET", "/slow.bin", [&hang](const RecordedRequest &) {
        Reply reply = Reply::text("data");
        reply.hang = hang;
        return reply;
    });
    const QString path = m_dir.filePath("slow.bin");
    int firstProgress = 0;
    int secondProgress = 0;
    std::optional<std::pair<bool, bool>> results;
    auto both = [&]() -> QCoro::Task<> {
        auto work = downloadTwice(m_downloads, path, url("/slow.bin?sign=1"), url("/slow.bin?sign=2"), &firstProgress,
                                  &secondProgress);
        results = co_await std::move(work);
    };
    auto running = both();
    ASSERT_TRUE(test_support::waitFor([&] { return getsOf("/slow.bin") == 1; }));

    m_downloader.endTransfers();

    ASSERT_TRUE(test_support::waitFor([&] { return results.has_value(); }));
    EXPECT_EQ(*results, std::pair(false, false));
    EXPECT_TRUE(test_support::waitFor([&] { return m_downloads.pendingCount() == 0; }));
    EXPECT_FALSE(QFile::exists(downloader::Downloader::temporaryPath(path)));
    hang = false;
    EXPECT_TRUE(test_support::runTask(m_downloads.download(path, url("/slow.bin?sign=3"))));
    EXPECT_EQ(getsOf("/slow.bin"), 2);
}

TEST_F(DownloadServiceTest, KeyIgnoresSignButKeepsThePath)
{
    EXPECT_EQ(zeph::DownloadService::cacheKey("https://h/x.png?sign=1", "/tmp/x"), "https://h/x.png-/tmp/x");
    EXPECT_EQ(zeph::DownloadService::cacheKey("https://h/x.png?a=1&sign=1", "/tmp/y"), "https://h/x.png?a=1-/tmp/y");
}

} // namespace
