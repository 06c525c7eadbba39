#include "ui/pages/user_onboard/back_and_icon.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/single_line_input.h"
#include "ui/pages/user_onboard/onboard_parts.h"

#include <QPainter>

namespace zeph {

namespace {

using zeph::onboard_parts::kText;
using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::drawChevron;

} // namespace

// ---- small parts ----

BackAndIcon::BackAndIcon(std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("上一步"));
    setFixedSize(72, 30);
    setCursor(Qt::PointingHandCursor);
}

void BackAndIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = isPressed() ? kDimText : (isHovering() ? kText : QColor::fromRgba(app_theme::AppColors::onboardText));
    drawChevron(painter, QRectF(0, 7, 16, 16), true, color);
    painter.setPen(color);
    painter.drawText(QRectF(18, 0, width() - 18, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("上一步"));
}

void BackAndIcon::tapped(const QPoint &)
{
    if (m_onTap) {
        const std::function<void()> onTap = m_onTap; // going back may delete this button
        onTap();
    }
}

} // namespace zeph
