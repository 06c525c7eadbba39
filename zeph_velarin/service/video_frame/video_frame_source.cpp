#include "service/video_frame/video_frame_source.h"

#include "logging/logger.h"
#include "process_extend/process_runner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <chrono>

namespace zeph {

namespace {

const logging::Logger &videoFrameSourceLog()
{
    static const logging::Logger logger(QStringLiteral("video_frame"));
    return logger;
}

} // namespace

FfmpegVideoFrameSource::FfmpegVideoFrameSource(QString program)
    : m_program(std::move(program))
{
}

QString FfmpegVideoFrameSource::generateRandomTempPath()
{
    if (!m_dir) {
        // QTemporaryDir is created owner-only, so other users cannot plant or read frames.
        m_dir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("wendro-frames-XXXXXX")));
    }
    const QString name = QStringLiteral("frame_%1_%2.jpg")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return m_dir->isValid() ? m_dir->filePath(name) : QString();
}

QStringList FfmpegVideoFrameSource::arguments(const QString &videoPath, const QString &outputPath, std::optional<int> second)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error")};
    if (second) {
        args << QStringLiteral("-ss") << QString::number(*second);
    }
    args << QStringLiteral("-i") << QStringLiteral("file:") + QFileInfo(videoPath).absoluteFilePath()
         << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("file:") + outputPath;
    return args;
}

QCoro::Task<QString> FfmpegVideoFrameSource::firstFrame(QString videoPath, QString outputPath)
{
    auto taking = frameAt(std::move(videoPath), std::move(outputPath), std::nullopt);
    co_return co_await std::move(taking);
}

QCoro::Task<QString> FfmpegVideoFrameSource::frameAt(QString videoPath, QString outputPath, std::optional<int> second)
{
    using namespace std::chrono_literals;
    const QString program = m_program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ffmpeg")) : m_program;
    if (program.isEmpty() || outputPath.isEmpty() || !QFileInfo(videoPath).isFile()) {
        co_return QString();
    }
    // A run that encodes nothing (a seek past the end) still exits with 0: an older picture at
    // the same path must not pass for its frame.
    QFile::remove(outputPath);
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    process_extend::RunOptions options;
    options.timeLimit = 30s;
    auto running = process_extend::ProcessRunner::run(program, arguments(videoPath, outputPath, second), options);
    const std::optional<process_extend::ProcessRun> run = co_await std::move(running);
    if (!run || run->exitCode != 0 || !QFileInfo(outputPath).isFile() || QFileInfo(outputPath).size() == 0) {
        videoFrameSourceLog().info(QStringLiteral("first frame failed"));
        co_return QString();
    }
    co_return outputPath;
}

} // namespace zeph
