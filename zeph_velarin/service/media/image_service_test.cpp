#include "service/media/image_service.h"

#include "etc/error/error_service.h"
#include "fake_service/fake_service.h"
#include "service/media/media_test_support.h"
#include "service/media/upload_service.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fake_service::FakeService;
using fake_service::RecordedRequest;
using fake_service::Reply;
using zeph::FileHandle;
using zeph::ImageCropperConfig;
using zeph::ImageService;

namespace {

/// A JPEG whose EXIF orientation says "turn by a quarter" (6).
QByteArray turnedJpeg(int width, int height)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    media_test::twoColourPicture(width, height).save(&buffer, "JPEG");
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
                            QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) +
                            QByteArray("\x00\x00\x00\x00", 4);
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    const quint16 length = quint16(payload.size() + 2);
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8));
    app1.append(char(length & 0xFF));
    app1.append(payload);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

class ImageServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.listen());
        m_images.setTempFolderForTest(m_dir.path());
        m_images.setConverterForTest([this](QString program, QStringList arguments) -> QCoro::Task<int> {
            m_programs.append(program);
            m_arguments.append(arguments);
            if (m_exitCode != 0) {
                co_return m_exitCode;
            }
            QCoro::Task<int> real = ImageService::inProcessConverter()(program, arguments);
            co_return co_await std::move(real);
        });
        zeph::ErrorService::resetForTest(std::make_unique<media_test::RecordingReporter>(m_recorded));
        m_service.route("PUT", "/up/{name}", [this](const RecordedRequest &) {
            return Reply::withStatus(m_uploadStatus);
        });
    }
    void TearDown() override { zeph::ErrorService::resetForTest(); }

    QString picture(int width, int height)
    {
        const QString path = m_dir.filePath(QStringLiteral("pic%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(media_test::twoColourPicture(width, height).save(path, "PNG"));
        return path;
    }
    QString uploadUrl(const QString &name = "x.webp") const { return m_service.httpUrl().toString() + "/up/" + name; }
    int puts() const
    {
        return int(std::count_if(m_service.requests().begin(), m_service.requests().end(),
                                 [](const RecordedRequest &r) { return r.method == "PUT"; }));
    }

    QTemporaryDir m_dir;
    FakeService m_service;
    zeph::UploadService m_uploads;
    ImageService m_images{m_uploads};
    QStringList m_programs;
    QList<QStringList> m_arguments;
    media_test::RecordedReports m_recorded;
    QStringList &m_hints = m_recorded.hints;
    int m_exitCode = 0;
    int m_uploadStatus = 200;
};

TEST(ImageServiceArguments, CropArgumentsScaleTheOffsetToTheOutput)
{
    const ImageCropperConfig config{QSizeF(10, 20), 0.5, QSizeF(326, 326), "/in/pic.jpg"};
    EXPECT_EQ(ImageService::cropArguments(config, "/out/a.webp", QSizeF(200, 200)),
              (QStringList{"/in/pic.jpg", "-coalesce", "-repage", "0x0", "-resize", "30.67484662576687%", "-crop",
                           "200x200!+6+12!", "-define", "webp:lossless=true", "/out/a.webp"}));
    EXPECT_EQ(ImageService::resizeArguments("/in/s.gif", "/t/zeph_temp.webp"),
              (QStringList{"/in/s.gif", "-coalesce", "-repage", "0x0", "-resize", "200x200", "-define",
                           "webp:lossless=true", "/t/zeph_temp.webp"}));
    EXPECT_EQ(config.toString(), "/in/pic.jpg,Size(10.0, 20.0),0.5,Size(326.0, 326.0)");
}

TEST_F(ImageServiceTest, CropUploadConvertsUploadsAndGivesTheBytes)
{
    const QString output = m_dir.filePath("out.webp");
    const ImageCropperConfig config{QSizeF(0, 0), 326.0 / 300.0, QSizeF(326, 326), picture(400, 300)};

    const QByteArray bytes =
        test_support::runTask(m_images.cropUploadFile(config, output, QSizeF(200, 200), uploadUrl("a.webp")));

    EXPECT_EQ(m_programs.value(0), m_images.magickExecPath());
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(200, 200));
    ASSERT_TRUE(m_service.lastRequest("/up/a.webp"));
    EXPECT_EQ(m_service.lastRequest("/up/a.webp")->body, bytes);
}

TEST_F(ImageServiceTest, ConverterFailureStopsBeforeAnyUpload)
{
    m_exitCode = 1;
    const ImageCropperConfig config{QSizeF(0, 0), 1.0, QSizeF(326, 326), picture(300, 300)};
    try {
        test_support::runTask(m_images.cropUploadFile(config, m_dir.filePath("o.webp"), QSizeF(200, 200), uploadUrl()));
        FAIL() << "no failure";
    } catch (const zeph::ImageServiceError &error) {
        EXPECT_STREQ(error.what(), "convert run failed");
    }
    EXPECT_THROW(test_support::runTask(m_images.resizeUploadFile(FileHandle{picture(300, 300)}, uploadUrl())),
                 zeph::ImageServiceError);
    EXPECT_EQ(puts(), 0);
}

TEST_F(ImageServiceTest, UploadFailuresAreCropErrorsButStickerNothing)
{
    timing::ScopedTimeScale scale(0.01);
    m_uploadStatus = 500;
    const ImageCropperConfig config{QSizeF(0, 0), 1.0, QSizeF(200, 200), picture(200, 200)};
    try {
        test_support::runTask(m_images.cropUploadFile(config, m_dir.filePath("o.webp"), QSizeF(200, 200), uploadUrl()));
        FAIL() << "no failure";
    } catch (const zeph::ImageServiceError &error) {
        EXPECT_STREQ(error.what(), "cropUploadFile failed");
    }
    EXPECT_TRUE(m_hints.isEmpty());

    EXPECT_FALSE(test_support::runTask(m_images.resizeUploadFile(FileHandle{picture(800, 400)}, uploadUrl())));
    EXPECT_EQ(m_hints.size(), 1);
    EXPECT_EQ(puts(), 8);
}

TEST_F(ImageServiceTest, StickerFitsIntoTheFixedTemporaryFile)
{
    const auto bytes = test_support::runTask(m_images.resizeUploadFile(FileHandle{picture(800, 400)}, uploadUrl()));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(QImage::fromData(*bytes).size(), QSize(200, 100));
    EXPECT_EQ(m_arguments.value(0).last(), m_dir.filePath("zeph_temp.webp"));
}

TEST_F(ImageServiceTest, SizeFromTheHeaderTurnedPicturesReportDisplayedWidthFirst)
{
    EXPECT_EQ(test_support::runTask(m_images.getImageSizeFromFile(FileHandle{picture(800, 600)}, "a.png")), QSizeF(800, 600));

    const QString turned = m_dir.filePath("turned.jpg");
    QFile file(turned);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(turnedJpeg(800, 600));
    file.close();
    EXPECT_EQ(test_support::runTask(m_images.getImageSizeFromFile(FileHandle{turned}, "turned.jpg")), QSizeF(600, 800));
    EXPECT_TRUE(m_hints.isEmpty());
}

TEST_F(ImageServiceTest, UnreadablePicturesCountAsOneByOneAndAreReported)
{
    const QString junk = m_dir.filePath("junk.png");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("definitely not a picture");
    file.close();

    EXPECT_EQ(test_support::runTask(m_images.getImageSizeFromFile(FileHandle{junk}, "junk.png")), QSizeF(1, 1));
    EXPECT_EQ(m_hints, QStringList{"hint UnsupportedError"});
    EXPECT_EQ(test_support::runTask(m_images.getImageSizeFromFile(FileHandle{m_dir.filePath("gone.png")}, "gone.png")),
              QSizeF(1, 1));
    EXPECT_EQ(m_hints.last(), "hint getImageSizeFromFile");
}

TEST_F(ImageServiceTest, TemporaryPathsLiveInTheTemporaryFolder)
{
    EXPECT_EQ(test_support::runTask(m_images.defaultTempPath()), m_dir.filePath("zeph_temp.webp"));
    EXPECT_EQ(test_support::runTask(m_images.defaultAreaAvatarTempPath()), m_dir.filePath("zeph_area_avatar_temp.webp"));
    const QString random = test_support::runTask(m_images.randomTempPath());
    EXPECT_TRUE(random.startsWith(m_dir.filePath("zeph_temp")));
    EXPECT_TRUE(random.endsWith(".webp"));
}

} // namespace
