#include "ui/pages/chat/messages/small_views/video_player_title_pill.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "ui/widgets/user/user_avatar.h"

#include <QPainter>

namespace zeph {
namespace {

constexpr auto kBackIcon = "assets/vectors/screen_share/screen_share_back.svg";
constexpr int kPillLead = 2;
constexpr int kIconGap = 2;
constexpr int kNameGap = 8;
constexpr int kTrail = 4;
constexpr qreal kPillRadius = 6;

QFont pillNameFont()
{
    return app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary).font();
}

QSize iconSize()
{
    const QSizeF natural = ui::IconPainter::naturalSize(QString::fromLatin1(kBackIcon));
    return natural.isEmpty() ? QSize(16, 16) : natural.toSize();
}

bool animatedFor(const UserPtr &user)
{
    return user && (user->role == UserRoles::vip || user->type == UserTypes::service);
}

} // namespace

VideoPlayerTitlePill::VideoPlayerTitlePill(UserPtr user, std::function<void()> onTap, QWidget *parent, UserSource &users, ImageSource &images)
    : ui::InteractiveView(parent)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    UserAvatarProps props;
    props.size = kAvatarSize;
    props.showOnlineDot = false;
    m_avatar = new UserAvatar(props, this, images, users);
    // The strip takes the pointer everywhere, the avatar included.
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    setUser(std::move(user));
}

void VideoPlayerTitlePill::setUser(UserPtr user)
{
    m_user = std::move(user);
    UserAvatarProps props = m_avatar->props();
    props.source = m_user ? m_user->avatar : QString();
    props.animated = animatedFor(m_user);
    m_avatar->setProps(props);
    updateGeometry();
    update();
}

QString VideoPlayerTitlePill::name() const
{
    return m_user ? m_user->name : QString();
}

QSize VideoPlayerTitlePill::sizeHint() const
{
    const int text = QFontMetrics(pillNameFont()).horizontalAdvance(name());
    return {kPillLead + iconSize().width() + kIconGap + kAvatarSize + kNameGap + text + kTrail, kHeight};
}

QSize VideoPlayerTitlePill::minimumSizeHint() const
{
    return {kPillLead + iconSize().width() + kIconGap + kAvatarSize + kNameGap + kTrail, kHeight};
}

QRect VideoPlayerTitlePill::nameBox() const
{
    const int left = kPillLead + iconSize().width() + kIconGap + kAvatarSize + kNameGap;
    const int vertical = (height() - kHeight) / 2;
    return {left, vertical, std::max(0, width() - left - kTrail), kHeight};
}

QString VideoPlayerTitlePill::shownName() const
{
    return QFontMetrics(pillNameFont()).elidedText(name(), Qt::ElideRight, nameBox().width());
}

void VideoPlayerTitlePill::tapped(const QPoint &)
{
    if (m_onTap) {
        m_onTap();
    }
}

void VideoPlayerTitlePill::resizeEvent(QResizeEvent *)
{
    const int left = kPillLead + iconSize().width() + kIconGap;
    m_avatar->setGeometry(left, (height() - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
}

void VideoPlayerTitlePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovering()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(app_theme::AppColors::hoverVeil));
        painter.drawRoundedRect(QRectF(rect()), kPillRadius, kPillRadius);
    }
    const QSize icon = iconSize();
    ui::IconPainter::paint(painter, QRectF(QPointF(kPillLead, (height() - icon.height()) / 2.0), icon),
                           QString::fromLatin1(kBackIcon), ui::BoxFit::none,
                           QColor::fromRgba(app_theme::AppColors::textSecondary));
    painter.setFont(pillNameFont());
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    painter.drawText(nameBox(), Qt::AlignLeft | Qt::AlignVCenter, shownName());
}

} // namespace zeph
