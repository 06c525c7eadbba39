#include "uikit/text_and_icons/icon_painter.h"

#include "uikit/text_and_icons/asset_paths.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {
namespace {

QRectF fitted(const QSizeF &natural, const QRectF &box, BoxFit fit)
{
    if (natural.isEmpty()) {
        return box;
    }
    QSizeF size = natural;
    switch (fit) {
    case BoxFit::fill:
        size = box.size();
        break;
    case BoxFit::contain:
        size = natural.scaled(box.size(), Qt::KeepAspectRatio);
        break;
    case BoxFit::cover:
        size = natural.scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case BoxFit::scaleDown:
        if (natural.width() > box.width() || natural.height() > box.height()) {
            size = natural.scaled(box.size(), Qt::KeepAspectRatio);
        }
        break;
    case BoxFit::none:
        break;
    }
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// A rendered picture is found by its parts, hashed as they are: no key text is formatted on the
// way to a cached picture.
struct ImageKey {
    QString path;
    QSizeF size;
    BoxFit fit = BoxFit::contain;
    bool tinted = false;
    QRgb tint = 0;
    qreal ratio = 1.0;

    friend bool operator==(const ImageKey &a, const ImageKey &b)
    {
        return a.path == b.path && a.size == b.size && a.fit == b.fit && a.tinted == b.tinted && a.tint == b.tint
            && a.ratio == b.ratio;
    }
    friend size_t qHash(const ImageKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.path, key.size.width(), key.size.height(), int(key.fit), key.tinted, key.tint, key.ratio);
    }
};

QCache<ImageKey, QImage> &imageCache()
{
    static QCache<ImageKey, QImage> cache(400);
    return cache;
}

} // namespace

QSizeF IconPainter::naturalSize(const QString &assetPath)
{
    const QString path = AssetPaths::resolve(assetPath);
    if (AssetPaths::isSvg(assetPath)) {
        QSvgRenderer renderer(path);
        return renderer.isValid() ? QSizeF(renderer.defaultSize()) : QSizeF();
    }
    return QSizeF(QImageReader(path).size());
}

QImage IconPainter::render(const QString &assetPath, const QSizeF &size, BoxFit fit, std::optional<QColor> tint,
                           qreal devicePixelRatio)
{
    const ImageKey key{assetPath, size, fit, tint.has_value(), tint ? tint->rgba() : QRgb(0), devicePixelRatio};
    if (const QImage *cached = imageCache().object(key)) {
        return *cached;
    }
    const QSize pixels = (size * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString path = AssetPaths::resolve(assetPath);
    const QRectF box(QPointF(0, 0), QSizeF(pixels));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (AssetPaths::isSvg(assetPath)) {
            QSvgRenderer renderer(path);
            if (renderer.isValid()) {
                renderer.render(&painter, fitted(QSizeF(renderer.defaultSize()) * devicePixelRatio, box, fit));
            }
        } else {
            QImageReader reader(path);
            const QImage source = reader.read();
            if (!source.isNull()) {
                painter.drawImage(fitted(QSizeF(source.size()) * devicePixelRatio, box, fit), source);
            }
        }
        if (tint) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(box, *tint);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    imageCache().insert(key, new QImage(image));
    return image;
}

void IconPainter::paint(QPainter &painter, const QRectF &box, const QString &assetPath, BoxFit fit,
                        std::optional<QColor> tint)
{
    if (box.isEmpty()) {
        return;
    }
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage image = render(assetPath, box.size(), fit, tint, ratio);
    painter.drawImage(box, image);
}

} // namespace ui
