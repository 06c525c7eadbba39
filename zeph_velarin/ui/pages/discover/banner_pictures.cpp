#include "ui/pages/discover/banner_pictures.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace zeph {

namespace {

// Covers and bands of the banners on screen and a few more; in KiB.
constexpr int kCacheKiB = 16 * 1024;

struct Store {
    QCache<QString, QImage> images{kCacheKiB};
    int blurs = 0;
};

Store &store()
{
    static Store instance;
    return instance;
}

QString bannerKeyOf(const char *kind, const QString &path, QSize size, int band = 0)
{
    return QStringLiteral("%1|%2x%3|%4|%5").arg(QLatin1String(kind)).arg(size.width()).arg(size.height()).arg(band).arg(path);
}

int costOf(const QImage &image)
{
    return std::max(1, static_cast<int>(image.sizeInBytes() / 1024));
}

// One horizontal and one vertical pass of a box blur; three rounds approach a Gaussian.
QImage boxBlur(QImage image, int radius)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    QImage out(image.size(), image.format());
    for (int pass = 0; pass < 2; ++pass) {
        const QImage &src = pass == 0 ? image : out;
        QImage dst(src.size(), src.format());
        for (int line = 0; line < (pass == 0 ? h : w); ++line) {
            const int length = pass == 0 ? w : h;
            for (int i = 0; i < length; ++i) {
                int sum[4] = {0, 0, 0, 0};
                int n = 0;
                for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                    const QRgb px = pass == 0 ? reinterpret_cast<const QRgb *>(src.constScanLine(line))[k]
                                              : reinterpret_cast<const QRgb *>(src.constScanLine(k))[line];
                    sum[0] += qRed(px);
                    sum[1] += qGreen(px);
                    sum[2] += qBlue(px);
                    sum[3] += qAlpha(px);
                    ++n;
                }
                const QRgb value = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
                if (pass == 0) {
                    reinterpret_cast<QRgb *>(dst.scanLine(line))[i] = value;
                } else {
                    reinterpret_cast<QRgb *>(dst.scanLine(i))[line] = value;
                }
            }
        }
        out = dst;
    }
    return out;
}

} // namespace

QImage BannerPictures::cover(const QString &path, QSize size)
{
    if (path.isEmpty() || size.isEmpty()) {
        return {};
    }
    const QString key = bannerKeyOf("cover", path, size);
    if (const QImage *found = store().images.object(key)) {
        return *found;
    }
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty()) {
        // Decode at the covering size only.
        const qreal factor = std::max(qreal(size.width()) / natural.width(), qreal(size.height()) / natural.height());
        reader.setScaledSize(QSize(std::max(1, int(std::ceil(natural.width() * factor))),
                                   std::max(1, int(std::ceil(natural.height() * factor)))));
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        return {};
    }
    const QImage scaled = decoded.size() == size ? decoded
                                                 : decoded.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage covered = scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                                       size.width(), size.height());
    store().images.insert(key, new QImage(covered), costOf(covered));
    return covered;
}

QImage BannerPictures::blurredBand(const QString &path, QSize size, int bandHeight)
{
    if (bandHeight <= 0) {
        return {};
    }
    const QString key = bannerKeyOf("band", path, size, bandHeight);
    if (const QImage *found = store().images.object(key)) {
        return *found;
    }
    const QImage picture = cover(path, size);
    if (picture.isNull()) {
        return {};
    }
    // Blur a margin above the band too, so its top edge does not darken.
    const int margin = std::min(size.height() - bandHeight, 12);
    QImage band = picture.copy(0, size.height() - bandHeight - margin, size.width(), bandHeight + margin);
    for (int round = 0; round < 3; ++round) {
        band = boxBlur(band, 6);
    }
    band = band.copy(0, margin, band.width(), bandHeight);
    ++store().blurs;
    store().images.insert(key, new QImage(band), costOf(band));
    return band;
}

int BannerPictures::blursMade()
{
    return store().blurs;
}

qint64 BannerPictures::heldBytes()
{
    qint64 bytes = 0;
    for (const QString &key : store().images.keys()) {
        if (const QImage *image = store().images.object(key)) {
            bytes += image->sizeInBytes();
        }
    }
    return bytes;
}

void BannerPictures::clear()
{
    store().images.clear();
    store().blurs = 0;
}

} // namespace zeph
