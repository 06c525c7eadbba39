#include "service/video_frame/video_frame_source.h"

#include "support/async_test.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;

TEST(FfmpegVideoFrameSource, ArgumentsNameTheVideoAsAFileInput)
{
    const QStringList args = FfmpegVideoFrameSource::arguments("/tmp/-x.mp4", "/tmp/out.jpg");
    EXPECT_TRUE(args.contains("file:/tmp/-x.mp4"));
    EXPECT_TRUE(args.contains("file:/tmp/out.jpg"));
    EXPECT_EQ(args.first(), "-nostdin");
}

TEST(FfmpegVideoFrameSource, TempPathsArePrivateAndDistinct)
{
    FfmpegVideoFrameSource source(QStringLiteral("/nonexistent/ffmpeg"));
    const QString a = source.generateRandomTempPath();
    const QString b = source.generateRandomTempPath();
    EXPECT_NE(a, b);
    const QFileInfo folder(QFileInfo(a).absolutePath());
    EXPECT_TRUE(folder.isDir());
    EXPECT_FALSE(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST(FfmpegVideoFrameSource, NoProgramOrNoVideoGivesNoFrame)
{
    QTemporaryDir dir;
    QFile video(dir.filePath("v.mp4"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("not a video");
    video.close();
    FfmpegVideoFrameSource missing(dir.filePath("no-ffmpeg"));
    EXPECT_EQ(test_support::runTask(missing.firstFrame(video.fileName(), missing.generateRandomTempPath())), "");
    FfmpegVideoFrameSource source;
    EXPECT_EQ(test_support::runTask(source.firstFrame(dir.filePath("absent.mp4"), source.generateRandomTempPath())), "");
    // A file that is no video gives no frame whether or not the program is installed.
    EXPECT_EQ(test_support::runTask(source.firstFrame(video.fileName(), source.generateRandomTempPath()), std::chrono::seconds(30)), "");
}
