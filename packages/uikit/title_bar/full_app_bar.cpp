#include "uikit/title_bar/full_app_bar.h"

#include <QHBoxLayout>

namespace ui {

FullAppBar::FullAppBar(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(30);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new AppBar({.showMaximize = true, .doubleClickMaximize = true}, this);
    layout->addWidget(m_bar);
}

} // namespace ui
