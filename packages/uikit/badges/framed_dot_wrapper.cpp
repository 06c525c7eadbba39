#include "uikit/badges/framed_dot_wrapper.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace ui {

FramedDotWrapper::FramedDotWrapper(QWidget *dot, int count, QWidget *parent) : QWidget(parent), m_count(count)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(dot);
}

void FramedDotWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    const qreal r = qMin(radius(m_count), qMin(width(), height()) / 2.0);
    frame.addRoundedRect(QRectF(rect()), r, r);
    painter.fillPath(frame, QColor::fromRgba(AppColors::window));
}

} // namespace ui
