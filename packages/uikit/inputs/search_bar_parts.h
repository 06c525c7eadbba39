#pragma once
// The icons and spacer the search bars share.

#include <QWidget>

namespace ui::search_bar_parts {

inline const QString kClearIcon = QStringLiteral("assets/vectors/Dismiss.svg");

inline const QString kSearchIcon = QStringLiteral("assets/vectors/icon_search.svg");

inline QWidget *space(int width)
{
    auto *widget = new QWidget;
    widget->setFixedSize(width, 1);
    return widget;
}

} // namespace ui::search_bar_parts
