#include "ui/pages/area/area_setting/banned_list_item.h"

#include "app_theme/app_colors.h"
#include "ui/accessibility/painted_text.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/widgets/user/user_avatar.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;

namespace zeph {

BannedListItem::BannedListItem(User user, Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_user(std::move(user))
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("bannedListItem"));
    setAccessibleName(m_user.name);
    setFixedHeight(kHeight);
    setMaximumWidth(kMaxWidth);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    auto *avatar = new UserAvatar({.source = m_user.avatar, .size = 20});
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(avatar);
    row->addStretch(1);
    m_unban = new ui::BoxedIcon({.tooltip = QStringLiteral("解除封禁"),
                                 .source = QStringLiteral("assets/vectors/login_out.svg"),
                                 .size = 20,
                                 .onTap = [this] {
                                     if (m_actions.unban) {
                                         m_actions.unban(m_user);
                                     }
                                 }});
    m_unban->setObjectName(QStringLiteral("bannedUnbanIcon"));
    m_unban->setAccessibleName(QStringLiteral("解除封禁"));
    m_unban->hide();
    row->addWidget(m_unban);
}

QRgb BannedListItem::nameColour() const
{
    if (m_user.isVip()) {
        return m_hovered || m_pressed ? AppColors::memberNameHover : AppColors::memberName;
    }
    if (m_pressed) {
        return AppColors::ruleStrong;
    }
    return m_hovered ? AppColors::textHighlight : AppColors::textSecondary;
}

void BannedListItem::setHovered(bool hovered)
{
    if (m_hovered == hovered) {
        return;
    }
    m_hovered = hovered;
    if (!hovered) {
        m_pressed = false;
    }
    m_unban->setVisible(hovered);
    update();
}

void BannedListItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_pressed || m_hovered) {
        QPainterPath background;
        background.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(background, QColor::fromRgba(m_pressed ? AppColors::pressVeil : AppColors::hoverVeil));
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(nameColour()));
    const qreal left = 10 + 20 + 8;
    const qreal right = width() - 10 - (m_unban->isVisible() ? 28 : 0);
    const QRectF box(left, 0, std::max<qreal>(0, right - left), height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(m_user.name, Qt::ElideRight, box.width()));
    ui::accessibility::notePaintedText(painter, m_user.name);
}

void BannedListItem::enterEvent(QEnterEvent *)
{
    setHovered(true);
}

void BannedListItem::leaveEvent(QEvent *)
{
    setHovered(false);
}

void BannedListItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void BannedListItem::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && wasPressed && inside && m_actions.card) {
        m_actions.card(m_user, event->globalPosition().toPoint());
    } else if (event->button() == Qt::RightButton && inside && m_actions.menu) {
        m_actions.menu(m_user, event->globalPosition().toPoint());
    }
}

} // namespace zeph
