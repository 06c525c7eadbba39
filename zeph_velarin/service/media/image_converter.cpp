#include "service/media/image_converter.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace zeph {

namespace {

// Far above any picture the client makes; keeps a crafted argument from allocating gigabytes.
constexpr int kMaxSide = 8192;

ImageConverter::Outcome failure(const QString &text)
{
    return ImageConverter::Outcome{1, QStringLiteral("convert: ") + text};
}

bool sameHead(const QStringList &arguments)
{
    return arguments.value(1) == QStringLiteral("-coalesce") && arguments.value(2) == QStringLiteral("-repage") &&
           arguments.value(3) == QStringLiteral("0x0") && arguments.value(4) == QStringLiteral("-resize");
}

bool losslessTail(const QStringList &arguments, qsizetype at)
{
    return arguments.value(at) == QStringLiteral("-define") && arguments.value(at + 1) == QStringLiteral("webp:lossless=true");
}

std::optional<QImage> readFirstFrame(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("unable to open image '") + path + QLatin1Char('\'');
        return std::nullopt;
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = QStringLiteral("no decode delegate for '") + path + QStringLiteral("': ") + reader.errorString();
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeWebp(const QImage &image, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("unable to open image '") + path + QStringLiteral("' for writing");
        return false;
    }
    QImageWriter writer(&file, "webp");
    writer.setQuality(100); // 100 selects the lossless encoder
    if (!writer.write(image) || !file.commit()) {
        *error = QStringLiteral("unable to write '") + path + QStringLiteral("': ") + writer.errorString();
        return false;
    }
    return true;
}

bool sideOk(qint64 side)
{
    return side >= 1 && side <= kMaxSide;
}

} // namespace

ImageConverter::Outcome ImageConverter::run(const QStringList &arguments)
{
    static const QRegularExpression percent(QStringLiteral("^(\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)%$"));
    static const QRegularExpression cropGeometry(QStringLiteral("^(\\d+)x(\\d+)!\\+(-?\\d+)\\+(-?\\d+)!$"));
    static const QRegularExpression fitGeometry(QStringLiteral("^(\\d+)x(\\d+)$"));

    const bool crop = arguments.size() == 11 && sameHead(arguments) && arguments[6] == QStringLiteral("-crop") &&
                      losslessTail(arguments, 8);
    const bool fit = arguments.size() == 9 && sameHead(arguments) && losslessTail(arguments, 6);
    if (!crop && !fit) {
        return failure(QStringLiteral("unrecognised arguments"));
    }
    const QString source = arguments.first();
    const QString output = arguments.last();
    QString error;

    if (crop) {
        const auto scaleMatch = percent.match(arguments[5]);
        const auto geometry = cropGeometry.match(arguments[7]);
        if (!scaleMatch.hasMatch() || !geometry.hasMatch()) {
            return failure(QStringLiteral("invalid geometry"));
        }
        const double factor = scaleMatch.captured(1).toDouble() / 100.0;
        const qint64 width = geometry.captured(1).toLongLong();
        const qint64 height = geometry.captured(2).toLongLong();
        const qint64 x = geometry.captured(3).toLongLong();
        const qint64 y = geometry.captured(4).toLongLong();
        if (!sideOk(width) || !sideOk(height) || !std::isfinite(factor) || factor <= 0) {
            return failure(QStringLiteral("invalid geometry"));
        }
        std::optional<QImage> image = readFirstFrame(source, &error);
        if (!image) {
            return failure(error);
        }
        const qint64 scaledWidth = std::max<qint64>(1, std::llround(image->width() * factor));
        const qint64 scaledHeight = std::max<qint64>(1, std::llround(image->height() * factor));
        if (scaledWidth > kMaxSide || scaledHeight > kMaxSide) {
            return failure(QStringLiteral("resize geometry too large"));
        }
        const QImage scaled = image->scaled(int(scaledWidth), int(scaledHeight), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
        // Like the real converter, a crop reaching past the picture is cut to what lies inside.
        const QRect area = QRect(int(x), int(y), int(width), int(height)).intersected(scaled.rect());
        if (area.isEmpty()) {
            return failure(QStringLiteral("geometry does not contain image"));
        }
        if (!writeWebp(scaled.copy(area), output, &error)) {
            return failure(error);
        }
        return Outcome{};
    }

    const auto geometry = fitGeometry.match(arguments[5]);
    if (!geometry.hasMatch()) {
        return failure(QStringLiteral("invalid geometry"));
    }
    const qint64 width = geometry.captured(1).toLongLong();
    const qint64 height = geometry.captured(2).toLongLong();
    if (!sideOk(width) || !sideOk(height)) {
        return failure(QStringLiteral("invalid geometry"));
    }
    std::optional<QImage> image = readFirstFrame(source, &error);
    if (!image) {
        return failure(error);
    }
    const QImage fitted = image->scaled(int(width), int(height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!writeWebp(fitted, output, &error)) {
        return failure(error);
    }
    return Outcome{};
}

} // namespace zeph
