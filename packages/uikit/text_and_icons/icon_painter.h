#pragma once

#include "uikit/text_and_icons/box_fit.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace ui {

/// Draws asset pictures (vector or raster), optionally tinted with one colour that replaces the
/// picture's own colours and keeps its shape and coverage. Rendered images are cached per path,
/// size, colour and device pixel ratio.
class IconPainter {
public:
    /// The picture's own size in logical pixels; empty when the file is missing or unreadable.
    [[nodiscard]] static QSizeF naturalSize(const QString &assetPath);

    /// Draws the picture fitted into `box`; a missing file draws nothing.
    static void paint(QPainter &painter, const QRectF &box, const QString &assetPath, BoxFit fit,
                      std::optional<QColor> tint);

    /// The picture as drawn at `size`, for tests and off-screen use.
    [[nodiscard]] static QImage render(const QString &assetPath, const QSizeF &size, BoxFit fit,
                                       std::optional<QColor> tint, qreal devicePixelRatio = 1.0);
};

} // namespace ui
