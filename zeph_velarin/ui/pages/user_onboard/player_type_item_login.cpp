#include "ui/pages/user_onboard/player_type_item_login.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/single_line_input.h"
#include "ui/pages/user_onboard/onboard_parts.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

namespace {

using zeph::onboard_parts::kText;
using zeph::onboard_parts::kDimText;
using zeph::onboard_parts::drawChevron;

} // namespace

PlayerTypeItemLogin::PlayerTypeItemLogin(QString name, QString description, QString id, std::function<void()> onTap, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_name(std::move(name))
    , m_description(std::move(description))
    , m_id(std::move(id))
    , m_onTap(std::move(onTap))
{
    setObjectName(m_name);
    setFixedSize(310, 72);
    setCursor(Qt::PointingHandCursor);
}

QColor PlayerTypeItemLogin::backgroundColor() const
{
    return isHovering() && !isPressed() ? QColor::fromRgba(app_theme::AppColors::rule) : QColor::fromRgba(app_theme::AppColors::panel);
}

void PlayerTypeItemLogin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(box, backgroundColor());
    QFont title = font();
    title.setPointSize(18);
    painter.setFont(title);
    painter.setPen(kText);
    painter.drawText(QRectF(16, 8, width() - 56, 32), Qt::AlignVCenter | Qt::AlignLeft, m_name);
    QFont small = font();
    small.setPointSize(10);
    painter.setFont(small);
    painter.setPen(kDimText);
    painter.drawText(QRectF(16, 40, width() - 56, 22), Qt::AlignVCenter | Qt::AlignLeft, m_description);
    drawChevron(painter, QRectF(width() - 36, 26, 20, 20), false, kText);
}

void PlayerTypeItemLogin::tapped(const QPoint &)
{
    if (m_onTap) {
        const std::function<void()> onTap = m_onTap; // choosing may delete this item
        onTap();
    }
}

} // namespace zeph
