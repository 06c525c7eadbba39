#include "uikit/tooltips/tooltip_container.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace ui {

TooltipContainer::TooltipContainer(QWidget *content, QMargins padding, QColor background, QWidget *trailing,
                                   QWidget *parent)
    : QWidget(parent), m_background(std::move(background))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(6);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addWidget(content);
    if (trailing != nullptr) {
        row->addWidget(trailing);
    }
}

void TooltipContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(path, m_background);
}

} // namespace ui
