#pragma once

#include <QString>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace zeph {

/// Where the composer gets the first frame of a video from. The voice rooms' video service
/// implements it later; until then `FfmpegVideoFrameSource` stands in.
class VideoFrameSource {
public:
    virtual ~VideoFrameSource() = default;
    /// A fresh path for a frame picture inside a folder only this process uses.
    [[nodiscard]] virtual QString generateRandomTempPath() = 0;
    /// Writes the first frame of `videoPath` to `outputPath`; the path written, or "" when no
    /// frame could be taken. Never throws.
    virtual QCoro::Task<QString> firstFrame(QString videoPath, QString outputPath) = 0;
};

/// Runs the `ffmpeg` program, when one is installed, as an argument vector (never a shell) with
/// the video given as a "file:" input so that no path is read as an option or a protocol.
/// Without the program there is no frame.
class FfmpegVideoFrameSource final : public VideoFrameSource {
public:
    /// `program`: the executable; found on the search path when empty.
    explicit FfmpegVideoFrameSource(QString program = {});

    [[nodiscard]] QString generateRandomTempPath() override;
    QCoro::Task<QString> firstFrame(QString videoPath, QString outputPath) override;
    /// The frame at `second` of the video (the first frame when none); "" when there is none
    /// there (a video shorter than that) or no frame could be taken.
    QCoro::Task<QString> frameAt(QString videoPath, QString outputPath, std::optional<int> second);

    /// The arguments of one run.
    [[nodiscard]] static QStringList arguments(const QString &videoPath, const QString &outputPath,
                                               std::optional<int> second = std::nullopt);

private:
    QString m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace zeph
