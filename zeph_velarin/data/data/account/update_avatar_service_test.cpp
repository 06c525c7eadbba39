#include "data/data/account/update_avatar_service.h"

#include "service/account/auth_data_provider.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "env_service/env_table.h"
#include "error_reporting/error_reporter.h"
#include "etc/error/error_service.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "http_api/api_header.h"
#include "service/media/image_service.h"
#include "service/media/upload_service.h"
#include "support/async_test.h"
#include "timing/durations.h"
#include "support/recording_reporter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using zeph::UpdateAvatarResult;

namespace {

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class UpdateAvatarServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fake_service::installDefaultRoutes(m_service);
        ASSERT_TRUE(m_service.listen());
        const QString base = m_service.httpUrl().toString(QUrl::StripTrailingSlash);
        http_api::ApiBase::setApiBaseUrl(base);
        http_api::ApiBase::setVersionBaseUrl(base + QStringLiteral("/version/v1"));
        http_api::ApiHeader::setDeviceId(QStringLiteral("DEV-1"));
        zeph::AuthDataProvider::instance().setup("10001", "sig-10001");
        zeph::ErrorService::resetForTest(std::make_unique<test_support::RecordingReporter>(m_recorded));

        m_images.setTempFolderForTest(m_dir.path());
        m_images.setConverterForTest([this](QString program, QStringList arguments) -> QCoro::Task<int> {
            m_converterCalls.append(arguments);
            QCoro::Task<int> real = zeph::ImageService::inProcessConverter()(program, arguments);
            co_return co_await std::move(real);
        });
        m_avatars.setSandboxFolderForTest(m_dir.path());
        // The test service is plain http on the loopback: allowed under the local switches.
        env_service::EnvMap env;
        env.set(QStringLiteral("ZEPH_DEV_ENABLED_LOCAL"), QStringLiteral("true"));
        env_service::EnvTable::instance().resetForTest(env, m_dir.filePath(QStringLiteral("env")));
        env_service::EnvTable::instance().ensureSync();
    }
    void TearDown() override
    {
        env_service::EnvTable::instance().resetForTest();
        zeph::ErrorService::resetForTest();
        zeph::AuthDataProvider::instance().clear();
        http_api::ApiBase::resetForTest();
    }

    QString picture(int width, int height)
    {
        const QString path = m_dir.filePath(QStringLiteral("in%1x%2.png").arg(width).arg(height));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(width, height));
        return path;
    }
    QList<RecordedRequest> requests(const QString &method, const QString &prefix) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : m_service.requests()) {
            if (request.method == method && request.path.startsWith(prefix)) {
                found.append(request);
            }
        }
        return found;
    }

    timing::ScopedTimeScale m_scale{0.01};
    QTemporaryDir m_dir;
    FakeService m_service;
    test_support::RecordedReports m_recorded;
    QStringList &m_reports = m_recorded.texts;
    QList<QStringList> m_converterCalls;
    zeph::UploadService m_uploads;
    zeph::ImageService m_images{m_uploads};
    zeph::ImageUploadProvider m_provider{m_images};
    zeph::UpdateAvatarService m_avatars{m_provider, zeph::SettingsProvider::instance()};
};

TEST_F(UpdateAvatarServiceTest, PictureOnDiskBecomesTheAvatarEndToEnd)
{
    int puts = 0;
    m_service.route("PUT", "/__fake/upload/{name}", [&](const RecordedRequest &) {
        return Reply::withStatus(++puts < 4 ? 403 : 200);
    });
    const QString source = picture(1000, 800);
    QElapsedTimer clock;
    clock.start();

    const UpdateAvatarResult result = test_support::runTask(m_avatars.updateAvatarFromCropperConfig(QSizeF(1000, 800), source));

    const QString output = m_dir.filePath("zeph_image.webp");
    EXPECT_EQ(result, (UpdateAvatarResult{output, true}));
    ASSERT_EQ(m_converterCalls.size(), 1);
    EXPECT_EQ(m_converterCalls.first(), (QStringList{source, "-coalesce", "-repage", "0x0", "-resize", "25.0%", "-crop",
                                                     "200x200!+0+0!", "-define", "webp:lossless=true", output}));
    EXPECT_EQ(QImage(output).size(), QSize(200, 200));

    ASSERT_EQ(requests("POST", "/v1/upload/getUserAvatarPreSignUrl").size(), 1);
    const QList<RecordedRequest> uploads = requests("PUT", "/__fake/upload/");
    ASSERT_EQ(uploads.size(), 4);
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(uploads.last().body, written.readAll());
    EXPECT_GE(clock.elapsed(), test_support::coarseTimerFloor(3 * timing::scaled(std::chrono::seconds(3))));

    const QList<RecordedRequest> sets = requests("POST", "/client/v1/person/v1/avatar");
    ASSERT_EQ(sets.size(), 1);
    const std::string storedPath = sets.first().json()["path"].get<std::string>();
    EXPECT_EQ("/__fake/" + storedPath, uploads.last().path.toStdString());
    EXPECT_EQ(m_service.data()["users"]["10001"]["avatar"], storedPath);
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(UpdateAvatarServiceTest, SquarePictureKeepsItsScale)
{
    const UpdateAvatarResult result = test_support::runTask(m_avatars.updateAvatarFromCropperConfig(QSizeF(326, 326), picture(326, 326)));
    EXPECT_TRUE(result.success);
    ASSERT_EQ(m_converterCalls.size(), 1);
    EXPECT_EQ(m_converterCalls.first().value(5), "61.34969325153374%");
}

TEST_F(UpdateAvatarServiceTest, RefusedSettingOrUploadGivesNothingAndIsOnlyLogged)
{
    zeph::AuthDataProvider::instance().setup("99999", "sig-unknown");
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromCropperConfig(QSizeF(400, 400), picture(400, 400))),
              UpdateAvatarResult{});
    EXPECT_EQ(requests("PUT", "/__fake/upload/").size(), 1);

    m_service.route("PUT", "/__fake/upload/{name}", [](const RecordedRequest &) { return Reply::withStatus(500); });
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromCropperConfig(QSizeF(400, 400), picture(400, 400))),
              UpdateAvatarResult{});
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(UpdateAvatarServiceTest, PictureFromTheWebIsDownloadedThenUsed)
{
    m_service.route("GET", "/wx/head.png", [](const RecordedRequest &) {
        Reply reply = Reply::text(pngBytes(640, 480));
        reply.contentType = "image/png";
        return reply;
    });
    const UpdateAvatarResult result =
        test_support::runTask(m_avatars.updateAvatarFromNet(m_service.httpUrl().toString() + "/wx/head.png"));

    EXPECT_TRUE(result.success);
    EXPECT_EQ(m_converterCalls.value(0).value(0), m_dir.filePath("tempUpdateAvatar"));
    EXPECT_EQ(m_converterCalls.value(0).value(5), "41.66666666666667%");
}

TEST_F(UpdateAvatarServiceTest, WebFailures)
{
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromNet("/no/host/head.png")), UpdateAvatarResult{});
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports.first().startsWith("wx url error:"));

    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromNet(m_service.httpUrl().toString() + "/wx/missing.png")),
              UpdateAvatarResult{});
    EXPECT_EQ(m_reports.size(), 1);

    m_service.route("GET", "/wx/text.png", [](const RecordedRequest &) { return Reply::text("not a picture"); });
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromNet(m_service.httpUrl().toString() + "/wx/text.png")),
              UpdateAvatarResult{});
    EXPECT_EQ(m_reports.size(), 2);
    EXPECT_TRUE(m_converterCalls.isEmpty());
}

TEST(UpdateAvatarAddress, HttpsFromListedHostsAndLoopbackOnlyUnderTheLocalSwitches)
{
    const QStringList hosts{QStringLiteral("thirdwx.qlogo.cn")};
    struct Case {
        const char *url;
        bool local;
        bool accepted;
    };
    const Case cases[] = {
        {"https://thirdwx.qlogo.cn/mmopen/head.png", false, true},
        {"https://THIRDWX.qlogo.cn/a.png", false, true},
        {"http://thirdwx.qlogo.cn/a.png", false, false},
        {"https://evil.invalid/a.png", false, false},
        {"https://thirdwx.qlogo.cn.evil.invalid/a.png", false, false},
        {"https://user:pw@thirdwx.qlogo.cn/a.png", false, false},
        {"file:///etc/passwd", true, false},
        {"http://127.0.0.1:8080/a.png", false, false},
        {"http://127.0.0.1:8080/a.png", true, true},
        {"http://localhost/a.png", true, true},
        {"http://10.0.0.1/a.png", true, false},
        {"ftp://127.0.0.1/a.png", true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(zeph::UpdateAvatarService::acceptsNetAddress(QUrl(QString::fromLatin1(c.url)), hosts, c.local), c.accepted)
            << c.url << " local " << c.local;
    }
}

TEST_F(UpdateAvatarServiceTest, AnOversizedOrRefusedWebPictureIsNeitherWrittenNorUploaded)
{
    m_service.route("GET", "/wx/big.png", [](const RecordedRequest &) { return Reply::text(pngBytes(64, 64)); });
    m_avatars.setMaxNetPictureBytesForTest(100);
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromNet(m_service.httpUrl().toString() + "/wx/big.png")),
              UpdateAvatarResult{});
    EXPECT_FALSE(QFile::exists(m_dir.filePath("tempUpdateAvatar")));
    EXPECT_TRUE(m_converterCalls.isEmpty());

    env_service::EnvTable::instance().resetForTest({}, m_dir.filePath(QStringLiteral("env")));
    env_service::EnvTable::instance().ensureSync();
    m_avatars.setMaxNetPictureBytesForTest(zeph::UpdateAvatarService::kMaxNetPictureBytes);
    EXPECT_EQ(test_support::runTask(m_avatars.updateAvatarFromNet(m_service.httpUrl().toString() + "/wx/big.png")),
              UpdateAvatarResult{});
    EXPECT_TRUE(m_reports.last().startsWith("avatar address refused")) << m_reports.last().toStdString();
    EXPECT_EQ(m_service.requests().size(), 1) << "the refused address is not fetched";
}

} // namespace
