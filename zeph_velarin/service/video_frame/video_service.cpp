#include "service/video_frame/video_service.h"

#include <QFileInfo>

namespace zeph {

VideoService::VideoService(std::shared_ptr<FfmpegVideoFrameSource> frames)
    : m_frames(std::move(frames))
{
}

QString VideoService::defaultOutputPath()
{
    if (m_defaultOutput.isEmpty()) {
        const QString random = m_frames->generateRandomTempPath();
        if (!random.isEmpty()) {
            m_defaultOutput = QFileInfo(random).absoluteDir().filePath(QStringLiteral("temp_video_first_frame.jpg"));
        }
    }
    return m_defaultOutput;
}

QCoro::Task<QString> VideoService::firstFrame(QString videoPath, QString outputPath)
{
    const QString output = outputPath.isEmpty() ? defaultOutputPath() : outputPath;
    auto atOne = m_frames->frameAt(videoPath, output, 1);
    QString frame = co_await std::move(atOne);
    if (frame.isEmpty()) {
        // Shorter than a second: its very first frame.
        auto atZero = m_frames->frameAt(videoPath, output, 0);
        frame = co_await std::move(atZero);
    }
    co_return frame;
}

} // namespace zeph
