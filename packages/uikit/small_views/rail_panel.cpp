#include "uikit/small_views/rail_panel.h"

#include <QHBoxLayout>

namespace ui {

RailPanel::RailPanel(QWidget *content, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace ui
