#include "ui/pages/chat/messages/report/report_button.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/report/report_parts.h"

#include <QPainter>

namespace zeph {

using namespace report_parts;

namespace {

constexpr QRgb kChipFill = app_theme::AppColors::rule;

} // namespace

ReportButton::ReportButton(QString type, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_type(std::move(type))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ReportButton::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void ReportButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, kChipWidth, kChipHeight);
    if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kChipFill));
        p.drawRoundedRect(box, 2, 2);
    }
    const bool bright = !isPressed() && (isHovering() || m_selected);
    p.setFont(fontOf(16));
    p.setPen(QColor::fromRgba(bright ? kText : kDim));
    p.drawText(box, Qt::AlignCenter, m_type);
}

} // namespace zeph
