#pragma once

#include "service/file/file_handle.h"
#include "service/media/image_cropper_config.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace zeph {

class UploadService;

/// The converter or the upload failed; `what()` is the error text the callers match.
class ImageServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Crops, scales and re-encodes pictures as lossless WebP with the image converter, uploads
/// them, reads pixel sizes and names temporary files.
class ImageService {
public:
    /// Runs the converter program with the arguments; completes with its exit code.
    using ConverterRunner = std::function<QCoro::Task<int>(QString program, QStringList arguments)>;

    explicit ImageService(UploadService &uploads);
    [[nodiscard]] static ImageService &instance();

    /// Scales by config.scale x (output width / view width), crops the output size at the
    /// scaled offset, uploads the WebP to `uploadUrl` and gives its bytes. Throws
    /// ImageServiceError "convert run failed" or "cropUploadFile failed".
    QCoro::Task<QByteArray> cropUploadFile(ImageCropperConfig config, QString outputPath, QSizeF outputSize,
                                           QString uploadUrl);
    /// Fits the picture into 200 x 200, uploads it and gives its bytes; nothing when the
    /// upload fails (reported). Throws "convert run failed".
    QCoro::Task<std::optional<QByteArray>> resizeUploadFile(FileHandle file, QString uploadUrl);
    /// The displayed pixel size (width first for pictures stored turned by a quarter); 1 x 1
    /// when it cannot be told (reported). Never throws.
    QCoro::Task<QSizeF> getImageSizeFromFile(FileHandle file, QString fileName);

    QCoro::Task<QString> randomTempPath();
    QCoro::Task<QString> defaultTempPath();
    QCoro::Task<QString> defaultAreaAvatarTempPath();
    [[nodiscard]] QString magickExecPath() const;

    [[nodiscard]] static QStringList cropArguments(const ImageCropperConfig &config, const QString &outputPath,
                                                   const QSizeF &outputSize);
    [[nodiscard]] static QStringList resizeArguments(const QString &sourcePath, const QString &outputPath);

    /// The in-process converter on a worker thread; a non-zero exit is logged with its output.
    [[nodiscard]] static ConverterRunner inProcessConverter();

    void setConverterForTest(ConverterRunner runner) { m_converter = std::move(runner); }
    void setTempFolderForTest(QString folder) { m_tempFolder = std::move(folder); }

private:
    QCoro::Task<> runConverter(QStringList arguments);
    QCoro::Task<QString> tempFolder();

    UploadService &m_uploads;
    ConverterRunner m_converter;
    QString m_tempFolder;
};

} // namespace zeph
