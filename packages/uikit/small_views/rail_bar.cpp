#include "uikit/small_views/rail_bar.h"

#include <QHBoxLayout>

namespace ui {

RailBar::RailBar(QWidget *content, QWidget *parent) : QWidget(parent)
{
    setFixedWidth(240);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace ui
