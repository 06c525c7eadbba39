#pragma once

// Small drawing helpers the share-plan purchase views share (not a public view).

#include "app_theme/app_colors.h"
#include "app_theme/share_purchase_colors.h"

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace zeph::purchase_paint {

inline QColor rgba(QRgb value) { return QColor::fromRgba(value); }

/// The Pro blue, left to right over `box`.
inline QLinearGradient blueGradient(const QRectF &box)
{
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0, rgba(app_theme::AppColors::accent));
    gradient.setColorAt(1, rgba(app_theme::AppColors::accentLight));
    return gradient;
}

} // namespace zeph::purchase_paint
