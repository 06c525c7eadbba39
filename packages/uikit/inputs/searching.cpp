#include "uikit/inputs/searching.h"

#include "uikit/inputs/search_bar_parts.h"
#include "uikit/small_views/empty_result.h"

#include <QVBoxLayout>

namespace ui {

namespace {

using ui::search_bar_parts::space;

} // namespace

Searching::Searching(qreal space, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new EmptyResult({.image = QStringLiteral("assets/rasters/searching_black.webp"),
                                       .caption = EmptyResult::searching,
                                       .topGap = space,
                                       .alignment = Qt::AlignVCenter,
                                       .imageHeight = 150,
                                       .imageWidth = 150,
                                       .fontSize = 12}));
}

} // namespace ui
