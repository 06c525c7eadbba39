#include "uikit/overlay/build_context_ext.h"

#include <QWidget>

namespace ui {

QSizeF BuildContextExt::globalSize(const QWidget *view)
{
    return QSizeF(view->window()->size());
}

std::optional<QPointF> BuildContextExt::globalPosition(const QWidget *view)
{
    if (!view->isVisible()) {
        return std::nullopt;
    }
    return QPointF(view->mapTo(view->window(), QPoint(0, 0)));
}

std::optional<QPointF> BuildContextExt::toGlobalLeftBottom(const QWidget *view)
{
    const auto position = globalPosition(view);
    if (!position) {
        return std::nullopt;
    }
    return *position + QPointF(0, view->height());
}

std::optional<QPointF> BuildContextExt::toGlobalRightBottom(const QWidget *view)
{
    const auto position = globalPosition(view);
    if (!position) {
        return std::nullopt;
    }
    const QSizeF window = globalSize(view);
    return QPointF(window.width() - (position->x() + view->width()), window.height() - (position->y() + view->height()));
}

std::optional<QSizeF> BuildContextExt::renderSize(const QWidget *view)
{
    if (!view->isVisible()) {
        return std::nullopt;
    }
    return QSizeF(view->size());
}

} // namespace ui
