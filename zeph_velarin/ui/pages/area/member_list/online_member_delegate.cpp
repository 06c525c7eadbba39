#include "ui/pages/area/member_list/online_member_delegate.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "service/media/image_cache_type.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/member_list/area_online_members_model.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace {

constexpr int kSidePadding = 12;
constexpr int kItemHeight = 44;
constexpr int kOnlineAvatar = 30;

QFont fontOf(qreal size, int weight = 400)
{
    return AppTextStyle::of(size, weight, AppColors::textStandard).font();
}

} // namespace

void paintMemberRowLoading(QPainter *painter, const QRect &row)
{
    const QRect item(row.left() + kSidePadding, row.top(), row.width() - 2 * kSidePadding, kItemHeight);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(AppColors::panel));
    painter->drawEllipse(QRectF(item.left() + 10, item.center().y() - 14 + 0.5, 28, 28));
    QPainterPath bar;
    bar.addRoundedRect(QRectF(item.left() + 48, item.center().y() - 8 + 0.5, 162, 16), 8, 8);
    painter->fillPath(bar, QColor::fromRgba(AppColors::panel));
}

OnlineMemberDelegate::OnlineMemberDelegate(UserSource &users, ImageSource &images, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_users(users)
    , m_images(images)
{
}

QSize OnlineMemberDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // As wide as the list shows, so a row's extents are where it is drawn.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return QSize(view != nullptr ? view->viewport()->width() : 0, OnlineMemberRows::kRowHeight);
}

void OnlineMemberDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const int kind = index.data(AreaOnlineMembersModel::KindRole).toInt();
    const QRect row = option.rect;
    switch (kind) {
    case AreaOnlineMembersModel::member:
        paintMember(painter, option, index.data(AreaOnlineMembersModel::UidRole).toString());
        break;
    case AreaOnlineMembersModel::roleHeading:
    case AreaOnlineMembersModel::statusHeading: {
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->setFont(fontOf(14));
        painter->setPen(QColor::fromRgba(AppColors::textSecondary));
        const QRect box(row.left() + 20, row.top() + 15, row.width() - 24, row.height() - 15);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QFontMetricsF(painter->font()).elidedText(text, Qt::ElideRight, box.width()));
        ui::accessibility::notePaintedText(*painter, text);
        break;
    }
    default:
        // Row 0 stays empty while its page is not loaded; every other missing row waits.
        if (index.row() != 0) {
            paintMemberRowLoading(painter, row);
        }
        break;
    }
    painter->restore();
}

void OnlineMemberDelegate::paintMember(QPainter *painter, const QStyleOptionViewItem &option, const QString &uid) const
{
    const QRect row = option.rect;
    const UserPtr user = m_users.userSync(UserId::fromUid(uid));
    if (!user) {
        m_users.fetchUser(UserId::fromUid(uid));
        paintMemberRowLoading(painter, row);
        return;
    }
    const QRect item(row.left() + kSidePadding, row.top(), row.width() - 2 * kSidePadding, kItemHeight);
    painter->setRenderHint(QPainter::Antialiasing);
    const bool lit = option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_Sunken);
    if (lit) {
        QPainterPath background;
        background.addRoundedRect(QRectF(item), 10, 10);
        painter->fillPath(background, QColor::fromRgba(AppColors::rule));
    }
    const QRectF avatarBox(item.left() + 10, item.center().y() - kOnlineAvatar / 2.0 + 0.5, kOnlineAvatar, kOnlineAvatar);
    const QPixmap picture = avatar(user->avatar, const_cast<QWidget *>(option.widget));
    QPainterPath circle;
    circle.addEllipse(avatarBox);
    if (picture.isNull()) {
        painter->fillPath(circle, QColor::fromRgba(AppColors::panel));
    } else {
        painter->save();
        painter->setClipPath(circle);
        painter->drawPixmap(avatarBox.toRect(), picture);
        painter->restore();
    }

    const QString name = user->name.isEmpty() ? QStringLiteral("loading") : user->name;
    const QString playing = user->playingState ? user->playingState->playingState : QString();
    const qreal textLeft = avatarBox.right() + 10;
    const qreal textWidth = item.right() - textLeft - 8;
    const QRgb nameColour = user->isVip() ? AppColors::memberNameHover : AppColors::textStandard;
    painter->setPen(QColor::fromRgba(nameColour));
    if (playing.isEmpty()) {
        painter->setFont(fontOf(14, 500));
        const QRectF box(textLeft, item.center().y() - 11, textWidth, 22);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetricsF(painter->font()).elidedText(name, Qt::ElideRight, textWidth));
    } else {
        painter->setFont(fontOf(12, 500));
        const qreal top = item.center().y() - 19;
        painter->drawText(QRectF(textLeft, top, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetricsF(painter->font()).elidedText(name, Qt::ElideRight, textWidth));
        painter->setFont(fontOf(10, 500));
        painter->setPen(QColor::fromRgba(AppColors::gameText));
        const QString line = QStringLiteral("正在玩 ") + playing;
        painter->drawText(QRectF(textLeft, top + 20, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetricsF(painter->font()).elidedText(line, Qt::ElideRight, textWidth));
        ui::accessibility::notePaintedText(*painter, line);
    }
    ui::accessibility::notePaintedCell(*painter, QRectF(item), name);
}

QPixmap OnlineMemberDelegate::avatar(const QString &url, QWidget *context) const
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
        QPointer<const OnlineMemberDelegate> self(this);
        m_images.cache(ImageCacheType::avatar(), url, context != nullptr ? static_cast<QObject *>(context) : const_cast<OnlineMemberDelegate *>(this),
                       [self, url](const QString &) {
                           if (self) {
                               const_cast<OnlineMemberDelegate *>(self.data())->m_pending.remove(url);
                               Q_EMIT const_cast<OnlineMemberDelegate *>(self.data())->pictureArrived();
                           }
                       });
        return {};
    }
    QPixmap loaded(path);
    if (loaded.isNull()) {
        return {};
    }
    // Decoded at the size it is shown.
    auto *scaled = new QPixmap(loaded.scaled(kOnlineAvatar * 2, kOnlineAvatar * 2, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    m_avatars.insert(url, scaled);
    return *scaled;
}

} // namespace zeph
