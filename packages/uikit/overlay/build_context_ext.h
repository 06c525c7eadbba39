#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>

class QWidget;

namespace ui {

/// A view's position and size in its window's coordinates (logical pixels), for placing popups.
/// Queries on a view that is not laid out (not shown) give nothing.
class BuildContextExt {
public:
    [[nodiscard]] static QSizeF globalSize(const QWidget *view);
    [[nodiscard]] static std::optional<QPointF> globalPosition(const QWidget *view);
    [[nodiscard]] static std::optional<QPointF> toGlobalLeftBottom(const QWidget *view);
    /// (window width − right edge, window height − bottom edge) of the view's box.
    [[nodiscard]] static std::optional<QPointF> toGlobalRightBottom(const QWidget *view);
    [[nodiscard]] static std::optional<QSizeF> renderSize(const QWidget *view);
};

} // namespace ui
