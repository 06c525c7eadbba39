#include "downloader/downloader.h"

#include "fake_service/fake_service.h"
#include "fake_service/streaming_server.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using downloader::DownloadProgress;
using downloader::Downloader;
using fake_service::StreamingServer;
using fake_service::StreamScript;

namespace {

QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) {
        bytes[i] = StreamingServer::patternByte(i);
    }
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_server.listen());
    }

    QString target(const QString &name = QStringLiteral("files/out.bin")) const { return m_dir.filePath(name); }

    bool run(const QString &path, const QUrl &url, std::chrono::milliseconds limit = 3600s)
    {
        return test_support::runTask(
            m_downloader.download([this](const DownloadProgress &p) { m_progress.push_back(p); }, [this] { ++m_timeouts; },
                                  path, limit, url.toString()));
    }

    QTemporaryDir m_dir;
    StreamingServer m_server;
    Downloader m_downloader;
    std::vector<DownloadProgress> m_progress;
    int m_timeouts = 0;
};

TEST_F(DownloaderTest, CompleteBodyIsRenamedOverTheTargetWithProgress)
{
    m_server.setScript("/big", StreamScript{200, 300'000, qint64(300'000)});
    QDir().mkpath(m_dir.filePath("files"));
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older content");
    old.close();

    EXPECT_TRUE(run(target(), m_server.url("/big")));

    EXPECT_EQ(readAll(target()), pattern(300'000));
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(target())));
    ASSERT_FALSE(m_progress.empty());
    EXPECT_EQ(m_progress.back(), (DownloadProgress{300'000, 300'000}));
    EXPECT_TRUE(std::all_of(m_progress.begin(), m_progress.end(), [](const auto &p) { return p.total == 300'000; }));
}

TEST_F(DownloaderTest, BodyWithoutLengthCountsWhenComplete)
{
    m_server.setScript("/open", StreamScript{200, 5000, std::nullopt});

    EXPECT_TRUE(run(target(), m_server.url("/open")));

    EXPECT_EQ(readAll(target()), pattern(5000));
    ASSERT_FALSE(m_progress.empty());
    EXPECT_EQ(m_progress.back(), (DownloadProgress{0, 5000}));
}

TEST_F(DownloaderTest, TruncatedBodyLeavesNoFileAndKeepsTheOldOne)
{
    m_server.setScript("/cut", StreamScript{200, 1000, qint64(1000), 600});
    const QString kept = target(QStringLiteral("kept.bin"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();

    EXPECT_FALSE(run(target(), m_server.url("/cut")));
    EXPECT_FALSE(run(kept, m_server.url("/cut")));

    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(target())));
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(kept)));
    EXPECT_EQ(readAll(kept), QByteArray("previous"));
}

TEST_F(DownloaderTest, NotFoundCreatesNoTemporaryFile)
{
    fake_service::FakeService service;
    ASSERT_TRUE(service.listen());
    const QString path = target(QStringLiteral("never/made/out.bin"));

    EXPECT_FALSE(run(path, service.httpUrl().resolved(QUrl("/missing.png"))));

    // The folder of the temporary file is only made once a 200 arrives.
    EXPECT_FALSE(QDir(m_dir.filePath("never")).exists());
    EXPECT_TRUE(m_progress.empty());
    ASSERT_TRUE(service.lastRequest("/missing.png").has_value());
    EXPECT_EQ(service.lastRequest("/missing.png")->method, "GET");
}

TEST_F(DownloaderTest, RedirectIsFollowedToTheFile)
{
    fake_service::FakeService service;
    ASSERT_TRUE(service.listen());
    service.route("GET", "/moved.png", [&](const fake_service::RecordedRequest &) {
        fake_service::Reply reply = fake_service::Reply::withStatus(302);
        reply.headers.append({"Location", service.httpUrl().toString().toUtf8() + "/real.png"});
        return reply;
    });
    service.route("GET", "/real.png", [](const fake_service::RecordedRequest &) {
        return fake_service::Reply::text("the picture");
    });

    EXPECT_TRUE(run(target(), service.httpUrl().resolved(QUrl("/moved.png"))));
    EXPECT_EQ(readAll(target()), QByteArray("the picture"));
}

TEST_F(DownloaderTest, NoAnswerFailsWithTheError)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort()));
    closed.close();

    EXPECT_THROW(run(target(), url), downloader::DownloadError);
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(target())));
}

TEST_F(DownloaderTest, StalledTransferIsAbortedAtTheTimeLimit)
{
    timing::ScopedTimeScale scale(0.01);
    StreamScript slow{200, 100'000, qint64(100'000)};
    slow.chunkSize = 1000;
    slow.chunkDelayMs = 50;
    m_server.setScript("/slow", slow);

    EXPECT_FALSE(run(target(), m_server.url("/slow"), 20s));

    EXPECT_EQ(m_timeouts, 1);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(target())));
}

TEST_F(DownloaderTest, EndingTheTransfersFailsTheRunningOneAndTheNextGetsANewClient)
{
    StreamScript slow{200, 100'000, qint64(100'000)};
    slow.chunkSize = 1000;
    slow.chunkDelayMs = 50;
    m_server.setScript("/slow", slow);
    m_server.setScript("/whole", StreamScript{200, 5'000, qint64(5'000)});
    std::optional<bool> result;
    auto transfer = [&]() -> QCoro::Task<> {
        auto work = m_downloader.download([this](const DownloadProgress &p) { m_progress.push_back(p); }, {}, target(),
                                          3600s, m_server.url("/slow").toString());
        result = co_await std::move(work);
    };
    auto running = transfer();
    ASSERT_TRUE(test_support::waitFor([&] { return !m_progress.empty(); }));

    m_downloader.endTransfers();

    ASSERT_TRUE(test_support::waitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_FALSE(QFile::exists(Downloader::temporaryPath(target())));
    EXPECT_TRUE(run(target(), m_server.url("/whole")));
    EXPECT_EQ(readAll(target()), pattern(5'000));
}

} // namespace
