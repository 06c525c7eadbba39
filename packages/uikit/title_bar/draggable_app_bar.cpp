#include "uikit/title_bar/draggable_app_bar.h"

#include <QHBoxLayout>

namespace ui {

DraggableAppBar::DraggableAppBar(qreal height, AppBarProps props, QWidget *parent) : QWidget(parent)
{
    setFixedHeight(qRound(height));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new AppBar(std::move(props), this);
    layout->addWidget(m_bar);
}

} // namespace ui
