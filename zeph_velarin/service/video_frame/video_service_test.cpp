#include "service/video_frame/video_service.h"

#include "support/async_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;
using namespace std::chrono_literals;

namespace {

/// A clip of `seconds` made by ffmpeg's own test source; "" without ffmpeg.
QString makeClip(const QString &folder, double seconds)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        return {};
    }
    const QString path = QDir(folder).filePath(QStringLiteral("clip.mp4"));
    QProcess process;
    process.start(ffmpeg, {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                           QStringLiteral("testsrc=duration=%1:size=64x48:rate=10").arg(seconds), "-pix_fmt", "yuv420p",
                           "file:" + path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return path;
}

TEST(VideoService, TheFirstFrameOfAShortClipWhateverItsName)
{
    QTemporaryDir dir;
    const QString clip = makeClip(dir.path(), 0.5);
    if (clip.isEmpty()) {
        GTEST_SKIP() << "ffmpeg is not installed (scripts/install-deps installs it)";
    }
    VideoService videos;
    for (const QString name : {"a:b.mp4", "#1.mp4", "100%.mp4", "with space.mp4", "视频 片段.mp4", "-i.mp4", "http:x.mp4"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(clip, path)) << name.toStdString();
        const QString output = dir.filePath("frames/" + QString(name).replace(".mp4", ".jpg"));
        const QString frame = test_support::runTask(videos.firstFrame(path, output), 60s);
        EXPECT_EQ(frame, output) << name.toStdString();
        EXPECT_EQ(QImage(frame).size(), QSize(64, 48)) << name.toStdString();
    }
}

TEST(VideoService, TheDefaultOutputIsPrivateAndAnOldPictureNeverPassesForAFrame)
{
    QTemporaryDir dir;
    const QString clip = makeClip(dir.path(), 2.0);
    if (clip.isEmpty()) {
        GTEST_SKIP() << "ffmpeg is not installed";
    }
    VideoService videos;
    const QString frame = test_support::runTask(videos.firstFrame(clip, {}), 60s);
    EXPECT_EQ(frame, videos.defaultOutputPath());
    EXPECT_TRUE(frame.endsWith("/temp_video_first_frame.jpg"));
    EXPECT_FALSE(QImage(frame).isNull());
    // Not a video: the picture of the run before is removed, not handed out again.
    QFile bad(dir.filePath("bad.mp4"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a video");
    bad.close();
    EXPECT_EQ(test_support::runTask(videos.firstFrame(bad.fileName(), {}), 60s), "");
    EXPECT_FALSE(QFile::exists(frame));
}

TEST(VideoService, AMissingVideoGivesNoFrame)
{
    VideoService videos;
    EXPECT_EQ(test_support::runTask(videos.firstFrame("/nonexistent/v.mp4", {})), "");
}

TEST(FfmpegVideoFrameSource, TheSeekComesBeforeTheInput)
{
    const QStringList args = FfmpegVideoFrameSource::arguments("/v/-x.mp4", "/o.jpg", 1);
    ASSERT_TRUE(args.contains("-ss"));
    EXPECT_EQ(args[args.indexOf("-ss") + 1], "1");
    EXPECT_LT(args.indexOf("-ss"), args.indexOf("-i"));
    EXPECT_FALSE(FfmpegVideoFrameSource::arguments("/v.mp4", "/o.jpg").contains("-ss"));
}

} // namespace
