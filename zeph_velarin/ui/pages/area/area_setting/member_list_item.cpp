#include "ui/pages/area/area_setting/member_list_item.h"

#include "app_theme/app_colors.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/empty_user_avatar.h"
#include "ui/widgets/user/user_source.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using app_theme::AppColors;

namespace zeph {

namespace {

constexpr qreal kMemberAvatar = 24;

QFont memberItemFontOf(const QPainter &painter, int pixels)
{
    QFont font = painter.font();
    font.setPixelSize(pixels);
    return font;
}

} // namespace

MemberListItem::MemberListItem(UserSource &users, ImageSource &images, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_users(users)
    , m_images(images)
{
}

QRgb MemberListItem::nameColour(bool vip, bool hovered, bool pressed)
{
    if (vip) {
        return hovered || pressed ? AppColors::memberNameHover : AppColors::memberName;
    }
    return hovered && !pressed ? AppColors::textHighlight : AppColors::textSecondary;
}

QSize MemberListItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return QSize(view != nullptr ? view->viewport()->width() : 0, kHeight);
}

void MemberListItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString uid = index.data(UidRole).toString();
    const UserPtr user = m_users.userSync(UserId::fromUid(uid));
    if (!user) {
        m_users.fetchUser(UserId::fromUid(uid));
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool pressed = index.row() == m_pressedRow;
    if (pressed || hovered) {
        QPainterPath background;
        background.addRoundedRect(QRectF(row), hovered ? 10 : 0, hovered ? 10 : 0);
        painter->fillPath(background, QColor::fromRgba(pressed ? AppColors::pressVeil : AppColors::hoverVeil));
    }
    const QRectF avatarBox(row.left() + 10, row.center().y() - kMemberAvatar / 2.0 + 0.5, kMemberAvatar, kMemberAvatar);
    const QPixmap picture = avatar(user->avatar, const_cast<QWidget *>(option.widget));
    QPainterPath circle;
    circle.addEllipse(avatarBox);
    if (picture.isNull()) {
        EmptyUserAvatar::paint(*painter, avatarBox);
    } else {
        painter->setClipPath(circle);
        painter->drawPixmap(avatarBox.toRect(), picture);
        painter->setClipping(false);
    }
    const int level = index.data(LevelRole).toInt();
    const QString roleName = index.data(RoleNameRole).toString();
    const QFont small = memberItemFontOf(*painter, 12);
    const QFontMetricsF metrics(small);
    const qreal roleWidth = roleName.isEmpty() ? 0 : metrics.horizontalAdvance(roleName);
    const qreal right = row.right() - 12;
    const qreal roleLeft = right - roleWidth;
    const QRectF badge(roleLeft - (roleName.isEmpty() ? 0 : 6) - 14, row.center().y() - 7 + 0.5, 14, 14);
    ui::IconPainter::paint(*painter, badge, AreaRoleIcon::iconFor(level), ui::BoxFit::contain, std::nullopt);
    painter->setFont(small);
    if (!roleName.isEmpty()) {
        painter->setPen(QColor::fromRgba(AppColors::textStandard));
        painter->drawText(QRectF(roleLeft, row.top(), roleWidth + 1, row.height()), Qt::AlignLeft | Qt::AlignVCenter, roleName);
        ui::accessibility::notePaintedText(*painter, roleName);
    }
    const qreal nameLeft = avatarBox.right() + 10;
    const qreal nameWidth = std::max<qreal>(0, badge.left() - 12 - nameLeft);
    painter->setPen(QColor::fromRgba(nameColour(user->isVip(), hovered, pressed)));
    painter->drawText(QRectF(nameLeft, row.top(), nameWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      metrics.elidedText(user->name, Qt::ElideRight, nameWidth));
    ui::accessibility::notePaintedCell(*painter, QRectF(row), user->name);
    painter->restore();
}

QPixmap MemberListItem::avatar(const QString &url, QWidget *context) const
{
    if (url.isEmpty()) {
        return {};
    }
    if (const QPixmap *kept = m_avatars.object(url)) {
        return *kept;
    }
    const QString path = m_images.cachedPath(url);
    if (path.isEmpty()) {
        if (m_pending.contains(url)) {
            return {};
        }
        m_pending.insert(url);
        QPointer<const MemberListItem> self(this);
        m_images.cache(ImageCacheType::avatar(), url,
                       context != nullptr ? static_cast<QObject *>(context) : const_cast<MemberListItem *>(this),
                       [self, url](const QString &) {
                           if (self) {
                               auto *item = const_cast<MemberListItem *>(self.data());
                               item->m_pending.remove(url);
                               Q_EMIT item->pictureArrived();
                           }
                       });
        return {};
    }
    QPixmap loaded(path);
    if (loaded.isNull()) {
        return {};
    }
    auto *scaled = new QPixmap(loaded.scaled(int(kMemberAvatar * 2), int(kMemberAvatar * 2), Qt::KeepAspectRatioByExpanding,
                                             Qt::SmoothTransformation));
    m_avatars.insert(url, scaled);
    return *scaled;
}

} // namespace zeph
