#include "service/media/image_cropper_config.h"

#include "service/media/decimal_text.h"

#include <QStringList>

#include <cmath>

namespace zeph {

namespace {
QString truncated(double value)
{
    return QString::number(static_cast<qint64>(std::trunc(value)));
}
} // namespace

QString ImageCropperConfig::toString() const
{
    return QStringList({sourcePath, sizeText(offset), shortestDecimalText(scale), sizeText(viewSize)}).join(QLatin1Char(','));
}

QString asSizeString(const QSizeF &size)
{
    return truncated(size.width()) + QLatin1Char('x') + truncated(size.height());
}

QString asOffsetString(const QSizeF &size)
{
    return QLatin1Char('+') + truncated(size.width()) + QLatin1Char('+') + truncated(size.height());
}

QSizeF scaleSize(const QSizeF &size, double factor)
{
    return QSizeF(size.width() * factor, size.height() * factor);
}

QString sizeText(const QSizeF &size)
{
    return QStringLiteral("Size(%1, %2)").arg(shortestDecimalText(size.width()), shortestDecimalText(size.height()));
}

} // namespace zeph
