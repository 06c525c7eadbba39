#pragma once

#include <QSizeF>
#include <QString>

namespace zeph {

/// What the crop view produced: where the picture sits (offset, view pixels), its zoom, the
/// view's size and the source file.
struct ImageCropperConfig {
    QSizeF offset; ///< width = x, height = y
    double scale = 1.0;
    QSizeF viewSize;
    QString sourcePath;

    /// source path, offset, scale and view size joined with ",".
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ImageCropperConfig &, const ImageCropperConfig &) = default;
};

/// "WxH" from the truncated values.
[[nodiscard]] QString asSizeString(const QSizeF &size);
/// "+X+Y" from the truncated values.
[[nodiscard]] QString asOffsetString(const QSizeF &size);
[[nodiscard]] QSizeF scaleSize(const QSizeF &size, double factor);
/// "Size(w, h)" as the text form of a size.
[[nodiscard]] QString sizeText(const QSizeF &size);

} // namespace zeph
