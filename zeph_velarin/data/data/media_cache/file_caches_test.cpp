#include "data/data/media_cache/cache_data_provider.h"
#include "data/data/media_cache/image_data_provider.h"

#include "data/data/provider_support.h"
#include "data/data/provider_test_support.h"
#include "data/data/account/image_upload_provider.h"
#include "fake_service/default_routes.h"
#include "service/download/download_service.h"
#include "service/media/image_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace provider_test;
using zeph::CacheDataProvider;
using zeph::ImageCacheType;
using zeph::ImageDataProvider;

namespace {

class FileCachesTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        m_service.route("GET", "/files/{name}", [](const RecordedRequest &request) {
            if (request.pathArguments.value("name").startsWith("missing"))
                return Reply::withStatus(404);
            Reply reply = Reply::text("picture-bytes-" + request.pathArguments.value("name").toUtf8());
            reply.contentType = "application/octet-stream";
            return reply;
        });
    }
    QString url(const QString &name, const QString &query = {}) const
    {
        return m_base + "/files/" + name + (query.isEmpty() ? QString() : "?" + query);
    }

    zeph::DownloadService &m_downloads = zeph::DownloadService::instance();
    timing::ScopedTimeScale m_realTimeouts{1.0}; // the 5 s audio limit must not bite on a busy machine
};

TEST_F(FileCachesTest, ImageLandsUnderUserCategoryAndDigestAndIsFetchedOnce)
{
    ImageDataProvider images(m_downloads);
    const QString first = url("icon.png", "a=1&sign=xyz");
    const QString path = test_support::runTask(images.cache(ImageCacheType::gameIcon(), first));
    const QString key = zeph::providers::md5Hex(url("icon.png", "a=1"));
    EXPECT_EQ(path, QDir(sandbox()).filePath("10001/game_icon_v0/" + key + ".webp"));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(ImageDataProvider::cacheKey(first), key);

    // Another signature of the same picture, and another category: the remembered file.
    EXPECT_EQ(test_support::runTask(images.cache(ImageCacheType::avatar(), url("icon.png", "a=1&sign=other"))), path);
    EXPECT_EQ(images.getCacheSync(url("icon.png", "a=1&sign=third")), path);
    EXPECT_EQ(count("/files/icon.png"), 1);

    // A later run finds the file on disk without a download.
    ImageDataProvider nextRun(m_downloads);
    EXPECT_TRUE(nextRun.getCacheSync(first).isEmpty());
    EXPECT_EQ(test_support::runTask(nextRun.cache(ImageCacheType::gameIcon(), first)), path);
    EXPECT_EQ(count("/files/icon.png"), 1);

    // A vanished file is fetched again into the same path once reported.
    ASSERT_TRUE(QFile::remove(path));
    nextRun.reportFileMissing(first, ImageCacheType::gameIcon());
    EXPECT_EQ(test_support::runTask(nextRun.cache(ImageCacheType::gameIcon(), first)), path);
    EXPECT_EQ(count("/files/icon.png"), 2);
}

TEST_F(FileCachesTest, ImageFailuresAndOddInputsGiveEmptyTextOrSafeNames)
{
    ImageDataProvider images(m_downloads);
    EXPECT_TRUE(test_support::runTask(images.cache(ImageCacheType::avatar(), QString())).isEmpty());
    EXPECT_FALSE(QDir(sandbox()).exists("10001/avatar_v0"));
    EXPECT_TRUE(test_support::runTask(images.cache(ImageCacheType::avatar(), url("missing.png"))).isEmpty());
    EXPECT_TRUE(test_support::runTask(images.cache(ImageCacheType::avatar(), "http://127.0.0.1:1/x.png")).isEmpty());

    // A uid that is not a plain segment never steers the path.
    signIn("../../etc");
    const QString path = test_support::runTask(images.cache(ImageCacheType::badge(), url("badge.png")));
    EXPECT_TRUE(path.startsWith(QDir(sandbox()).filePath(zeph::providers::md5Hex("../../etc") + "/badge_v0/"))) << path.toStdString();
}

TEST_F(FileCachesTest, AudioIsSharedByUsersAndNamedByDigestAndPathExtension)
{
    struct Case {
        QString url;
        QString extension;
    };
    const QList<Case> cases = {
        {"http://h/a/b.mp3?x=1.wav", ".mp3"}, {"http://h/a/b", ""}, {"http://h/a.d/b", ""},
        {"http://h/a/b.toolong", ""}, {"http://h/a/b.m-4", ""}, {"http://h/a/b.OGG#x.y", ".OGG"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CacheDataProvider::extension(c.url), c.extension) << c.url.toStdString();

    CacheDataProvider audio(m_downloads);
    const QString sound = url("sound", "sign=1");
    const QString path = test_support::runTask(audio.cache(sound));
    EXPECT_EQ(path, QDir(sandbox()).filePath("audio_v1/" + zeph::providers::md5Hex(sound)));
    signIn("20002");
    EXPECT_EQ(test_support::runTask(CacheDataProvider(m_downloads).cache(sound)), path);
    EXPECT_EQ(count("/files/sound"), 1);
    EXPECT_TRUE(test_support::runTask(audio.cache(url("missing.mp3"))).isEmpty());
}

} // namespace

namespace {

TEST_F(FileCachesTest, StickerUploadGivesTheStoragePathOrNothingWithoutAnAddress)
{
    fake_service::installDefaultRoutes(m_service);
    zeph::ImageService::instance().setTempFolderForTest(m_dir.path());
    const QString picture = m_dir.filePath("pick.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));

    auto &uploads = zeph::ImageUploadProvider::instance();
    const auto uploaded = test_support::runTask(uploads.uploadImageByByte(zeph::FileHandle{picture}));
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(uploaded->path.startsWith("upload/")) << uploaded->path.toStdString();

    answer("POST", "/v1/upload/getStickerPreSignUrl", Json{{"url", ""}, {"path", "x"}});
    m_service.clearRequests();
    EXPECT_FALSE(test_support::runTask(uploads.uploadImageByByte(zeph::FileHandle{picture})));
    for (const auto &request : m_service.requests())
        EXPECT_NE(request.method, "PUT") << "no upload without an address";
}

} // namespace
