#include "ui/pages/area/area_setting/banned_list_item.h"

#include "app_theme/app_colors.h"
#include "service/media/image_cache_type.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/empty_user_avatar.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr int kAvatar = 20;
constexpr int kIcon = 20;
const QString kUnbanIcon = QStringLiteral("assets/vectors/login_out.svg");

} // namespace

BannedListItem::BannedListItem(User user, Actions actions, ImageSource &images, QWidget *parent)
    : QWidget(parent)
    , m_user(std::move(user))
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("bannedListItem"));
    setAccessibleName(m_user.name);
    setFixedHeight(kHeight);
    setMaximumWidth(kMaxWidth);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    if (!m_user.avatar.isEmpty()) {
        const QString path = images.cachedPath(m_user.avatar);
        if (!path.isEmpty()) {
            m_avatar = QPixmap(path);
        } else {
            QPointer<BannedListItem> self(this);
            images.cache(ImageCacheType::avatar(), m_user.avatar, this, [self](const QString &loaded) {
                if (self && !loaded.isEmpty()) {
                    self->m_avatar = QPixmap(loaded);
                    self->update();
                }
            });
        }
    }
}

QRect BannedListItem::unbanIconRect() const
{
    return QRect(width() - 10 - kIcon, (height() - kIcon) / 2, kIcon, kIcon);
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
    update();
}

bool BannedListItem::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (m_hovered && unbanIconRect().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), QStringLiteral("解除封禁"), this, unbanIconRect());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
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
    const QRectF avatarBox(10, (height() - kAvatar) / 2.0, kAvatar, kAvatar);
    if (m_avatar.isNull()) {
        EmptyUserAvatar::paint(painter, avatarBox);
    } else {
        QPainterPath circle;
        circle.addEllipse(avatarBox);
        painter.save();
        painter.setClipPath(circle);
        painter.drawPixmap(avatarBox.toRect(), m_avatar);
        painter.restore();
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(nameColour()));
    const qreal left = avatarBox.right() + 8;
    const qreal right = width() - 10 - (m_hovered ? kIcon + 8 : 0);
    const QRectF box(left, 0, std::max<qreal>(0, right - left), height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(m_user.name, Qt::ElideRight, box.width()));
    ui::accessibility::notePaintedText(painter, m_user.name);
    if (m_hovered) {
        ui::IconPainter::paint(painter, unbanIconRect(), kUnbanIcon, ui::BoxFit::contain, std::nullopt);
        ui::accessibility::notePaintedCell(painter, QRectF(unbanIconRect()), QStringLiteral("解除封禁"));
    }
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
    const QPoint at = event->position().toPoint();
    if (!rect().contains(at)) {
        return;
    }
    if (event->button() == Qt::LeftButton && wasPressed) {
        if (m_hovered && unbanIconRect().contains(at)) {
            if (m_actions.unban) {
                m_actions.unban(m_user);
            }
        } else if (m_actions.card) {
            m_actions.card(m_user, event->globalPosition().toPoint());
        }
    } else if (event->button() == Qt::RightButton && m_actions.menu) {
        m_actions.menu(m_user, event->globalPosition().toPoint());
    }
}

} // namespace zeph
