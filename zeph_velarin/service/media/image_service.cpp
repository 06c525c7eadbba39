#include "service/media/image_service.h"

#include "etc/error/error_service.h"
#include "etc/helpers/background_pool.h"
#include "logging/logger.h"
#include "service/media/decimal_text.h"
#include "service/media/image_converter.h"
#include "service/media/upload_service.h"
#include "service/path/path_service.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QFile>
#include <QImageReader>
#include <QPromise>

#include <qcoro/qcorofuture.h>

namespace zeph {

namespace {

const logging::Logger &imageLog()
{
    static const logging::Logger logger(QStringLiteral("service.image"));
    return logger;
}

const logging::Logger &processLog()
{
    static const logging::Logger logger(QStringLiteral("platform.process"));
    return logger;
}

struct HeaderSize {
    QSize size;
    bool turned = false;
};

/// Pictures whose header gives no size are decoded only up to this length.
constexpr qint64 kDecodeFallbackLimit = 16 * 1024 * 1024;

/// The header reader: size and orientation without decoding the pixels; reads from the device
/// only as far as the header goes.
std::optional<HeaderSize> readHeader(QIODevice &device, const QByteArray &format = {})
{
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return std::nullopt;
    }
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return HeaderSize{size, turned};
}

QByteArray formatForExtension(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QStringLiteral("JPEG") || extension == QStringLiteral("JPG")) {
        return "jpeg";
    }
    if (extension == QStringLiteral("PNG") || extension == QStringLiteral("WEBP") || extension == QStringLiteral("GIF") ||
        extension == QStringLiteral("BMP")) {
        return extension.toLower().toLatin1();
    }
    return {};
}

} // namespace

ImageService::ImageService(UploadService &uploads)
    : m_uploads(uploads)
    , m_converter(inProcessConverter())
{
}

ImageService &ImageService::instance()
{
    static ImageService service(UploadService::instance());
    return service;
}

ImageService::ConverterRunner ImageService::inProcessConverter()
{
    return [](QString program, QStringList arguments) -> QCoro::Task<int> {
        auto promise = std::make_shared<QPromise<ImageConverter::Outcome>>();
        QFuture<ImageConverter::Outcome> future = promise->future();
        promise->start();
        // Decoding and encoding take a while for large pictures: off the UI thread.
        backgroundPool().start([promise, arguments] {
            promise->addResult(ImageConverter::run(arguments));
            promise->finish();
        });
        const ImageConverter::Outcome outcome = co_await future;
        if (outcome.exitCode != 0) {
            processLog().warning(program + QStringLiteral(" exited with ") + QString::number(outcome.exitCode) +
                                 QStringLiteral(": ") + outcome.errorOutput);
        }
        co_return outcome.exitCode;
    };
}

QString ImageService::magickExecPath() const
{
    return PathService().execFile(PathService::programName(QStringLiteral("convert")));
}

QStringList ImageService::cropArguments(const ImageCropperConfig &config, const QString &outputPath,
                                        const QSizeF &outputSize)
{
    const double ratio = outputSize.width() / config.viewSize.width();
    return {config.sourcePath,
            QStringLiteral("-coalesce"),
            QStringLiteral("-repage"),
            QStringLiteral("0x0"),
            QStringLiteral("-resize"),
            shortestDecimalText(config.scale * ratio * 100) + QLatin1Char('%'),
            QStringLiteral("-crop"),
            asSizeString(outputSize) + QLatin1Char('!') + asOffsetString(scaleSize(config.offset, ratio)) + QLatin1Char('!'),
            QStringLiteral("-define"),
            QStringLiteral("webp:lossless=true"),
            outputPath};
}

QStringList ImageService::resizeArguments(const QString &sourcePath, const QString &outputPath)
{
    return {sourcePath,
            QStringLiteral("-coalesce"),
            QStringLiteral("-repage"),
            QStringLiteral("0x0"),
            QStringLiteral("-resize"),
            asSizeString(QSizeF(200, 200)),
            QStringLiteral("-define"),
            QStringLiteral("webp:lossless=true"),
            outputPath};
}

QCoro::Task<> ImageService::runConverter(QStringList arguments)
{
    QCoro::Task<int> run = m_converter(magickExecPath(), arguments);
    const int exitCode = co_await std::move(run);
    if (exitCode != 0) {
        throw ImageServiceError("convert run failed");
    }
}

QCoro::Task<QByteArray> ImageService::cropUploadFile(ImageCropperConfig config, QString outputPath, QSizeF outputSize,
                                                     QString uploadUrl)
{
    const QStringList arguments = cropArguments(config, outputPath, outputSize);
    imageLog().fine(QStringLiteral("run cmd: ") + magickExecPath() + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    QCoro::Task<> convert = runConverter(arguments);
    co_await std::move(convert);
    try {
        QCoro::Task<> upload = m_uploads.uploadCosImage(FileHandle{outputPath}, {}, uploadUrl);
        co_await std::move(upload);
    } catch (const std::exception &error) {
        imageLog().fine(QStringLiteral("上传失败 ") + QString::fromUtf8(error.what()));
        throw ImageServiceError("cropUploadFile failed");
    }
    try {
        co_return FileHandle{outputPath}.readAll();
    } catch (const std::exception &error) {
        imageLog().fine(QStringLiteral("上传失败 ") + QString::fromUtf8(error.what()));
        throw ImageServiceError("cropUploadFile failed");
    }
}

QCoro::Task<std::optional<QByteArray>> ImageService::resizeUploadFile(FileHandle file, QString uploadUrl)
{
    QCoro::Task<QString> pathTask = defaultTempPath();
    const QString outputPath = co_await std::move(pathTask);
    QCoro::Task<> convert = runConverter(resizeArguments(file.path, outputPath));
    co_await std::move(convert);
    std::exception_ptr failure;
    try {
        QCoro::Task<> upload = m_uploads.uploadCosImage(FileHandle{outputPath}, {}, uploadUrl);
        co_await std::move(upload);
        co_return FileHandle{outputPath}.readAll();
    } catch (...) {
        failure = std::current_exception();
    }
    imageLog().fine(QStringLiteral("表情添加失败 图片加载错误"));
    ErrorService::error(failure);
    co_return std::nullopt;
}

QCoro::Task<QSizeF> ImageService::getImageSizeFromFile(FileHandle file, QString fileName)
{
    // Only the header is read: a picture of a hundred megabytes is never loaded here.
    QSize size(1, 1);
    bool turned = false;
    try {
        QFile device(file.path);
        if (!device.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(("cannot read " + file.path).toStdString());
        }
        if (const auto header = readHeader(device)) {
            size = header->size;
            turned = header->turned;
        } else {
            ErrorService::error(std::runtime_error("image header not supported: " + fileName.toStdString()),
                                QStringLiteral("hint UnsupportedError"));
            const QByteArray format = formatForExtension(fileName);
            device.seek(0);
            if (const auto forced = format.isEmpty() ? std::nullopt : readHeader(device, format)) {
                size = forced->size;
                turned = forced->turned;
            } else if (device.size() <= kDecodeFallbackLimit) {
                // A format whose header gives no size: decoded, but only when small.
                device.seek(0);
                const QImage decoded = QImage::fromData(device.readAll());
                if (!decoded.isNull()) {
                    size = decoded.size();
                }
            }
        }
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("hint getImageSizeFromFile"));
        size = QSize(1, 1);
        turned = false;
    }
    co_return turned ? QSizeF(size.height(), size.width()) : QSizeF(size.width(), size.height());
}

QCoro::Task<QString> ImageService::tempFolder()
{
    if (m_tempFolder.isEmpty()) {
        PathService paths;
        if (paths.tempDirPath().isEmpty()) {
            QCoro::Task<> ensure = paths.ensure();
            co_await std::move(ensure);
        }
        m_tempFolder = paths.tempDirPath();
    }
    // A copy: co_return of a member would move out of it.
    const QString folder = m_tempFolder;
    co_return folder;
}

QCoro::Task<QString> ImageService::randomTempPath()
{
    QCoro::Task<QString> folderTask = tempFolder();
    const QString folder = co_await std::move(folderTask);
    co_return QDir(folder).filePath(QStringLiteral("zeph_temp") +
                                    QString::number(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() * 1000) +
                                    QStringLiteral(".webp"));
}

QCoro::Task<QString> ImageService::defaultTempPath()
{
    QCoro::Task<QString> folderTask = tempFolder();
    const QString folder = co_await std::move(folderTask);
    co_return QDir(folder).filePath(QStringLiteral("zeph_temp.webp"));
}

QCoro::Task<QString> ImageService::defaultAreaAvatarTempPath()
{
    QCoro::Task<QString> folderTask = tempFolder();
    const QString folder = co_await std::move(folderTask);
    co_return QDir(folder).filePath(QStringLiteral("zeph_area_avatar_temp.webp"));
}

} // namespace zeph
