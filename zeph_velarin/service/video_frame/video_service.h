#pragma once

#include "service/video_frame/video_frame_source.h"

#include <memory>

namespace zeph {

/// The application's video frames: the frame at second 1 of a video (past a dark first
/// frame), else the frame at second 0, as a picture in this process's private folder.
class VideoService final : public VideoFrameSource {
public:
    explicit VideoService(std::shared_ptr<FfmpegVideoFrameSource> frames = std::make_shared<FfmpegVideoFrameSource>());

    [[nodiscard]] QString generateRandomTempPath() override { return m_frames->generateRandomTempPath(); }
    /// An empty output path means the default one (the file preview's).
    QCoro::Task<QString> firstFrame(QString videoPath, QString outputPath) override;
    /// "temp_video_first_frame.jpg" in the private folder, chosen once; "" when that folder
    /// cannot be made.
    [[nodiscard]] QString defaultOutputPath();

private:
    std::shared_ptr<FfmpegVideoFrameSource> m_frames;
    QString m_defaultOutput;
};

} // namespace zeph
