#include "ui/pages/mixer/popup_bar.h"

#include "app_theme/mixer_colors.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

PopupBar::PopupBar(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    setObjectName(QStringLiteral("PopupBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 10);
    column->addWidget(child);
}

void PopupBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(app_theme::MixerColors::popupFill));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

} // namespace zeph
