#include "ui/widgets/access_members/access_member_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/invitation_colors.h"
#include "select/context_menu_action.h"
#include "select/context_menu_mixin.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_item_name.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;
using app_theme::InvitationColors;

namespace zeph {

namespace {

constexpr int kAccessMemberPadding = 8;
constexpr int kIconSize = 20;
constexpr int kAccessMemberGap = 8;
const QString kAddIcon = QStringLiteral("assets/vectors/area/add_circle.svg");
const QString kRemoveIcon = QStringLiteral("assets/vectors/area/dismiss_circle.svg");

} // namespace

AccessMemberItem::AccessMemberItem(AccessMemberItemProps props, QWidget *parent, const ViewSources &views)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
    , m_images(&views.images)
{
    setObjectName(QStringLiteral("accessMemberItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    m_cards = new UserCardPresenter(this, views);
    m_menu = new select_ui::ContextMenuMixin(this);
    m_avatar = new UserAvatar(UserAvatarProps{.size = kAvatarSize,
                                              .onTapUp = [this](QPointF at) { openCard(at); }},
                              this, views.images, views.users);
    m_icon = new ui::BoxedIcon(ui::BoxedIconProps{.source = kAddIcon, .size = kIconSize, .onTap = [this] { act(); }}, this);
    m_icon->setObjectName(QStringLiteral("accessMemberAction"));
    m_binder = new UserDataStreamBuilder(UserId::fromUid(m_props.userId), [this](const UserPtr &user) { onUser(user); },
                                         this, views.users);
}

AccessMemberItem::~AccessMemberItem() = default;

void AccessMemberItem::setProps(AccessMemberItemProps props)
{
    const bool otherUser = props.userId != m_props.userId;
    m_props = std::move(props);
    if (otherUser) {
        m_user.reset(); // another person: nothing until that record is known
        m_binder->setUserId(UserId::fromUid(m_props.userId));
        if (m_binder->userId().id == m_props.userId && m_binder->user() && m_binder->user()->uid == m_props.userId) {
            m_user = m_binder->user();
        }
    }
    apply();
}

const UserPtr &AccessMemberItem::user() const
{
    return m_user;
}

bool AccessMemberItem::iconShown() const
{
    if (!user() || !isHovering()) {
        return false;
    }
    return m_props.theme == AccessMemberTheme::light || m_props.editable;
}

bool AccessMemberItem::menuHasAccessEntry() const
{
    return m_props.theme == AccessMemberTheme::light || m_props.editable;
}

QStringList AccessMemberItem::menuEntries() const
{
    if (!user()) {
        return {};
    }
    QStringList entries{kProfile};
    if (menuHasAccessEntry()) {
        entries.append(m_props.added ? kRemoveAccess : kAddAccess);
    }
    return entries;
}

QColor AccessMemberItem::nameColor() const
{
    const UserPtr &shown = user();
    const bool vip = shown && shown->isVip();
    if (m_props.theme == AccessMemberTheme::light) {
        if (vip) {
            return QColor::fromRgba(AppColors::accent);
        }
        return QColor::fromRgba(isHovering() ? InvitationColors::nameHover : InvitationColors::name);
    }
    if (vip) {
        return QColor::fromRgba(AppColors::accentLight);
    }
    return QColor::fromRgba(UserItemName::colorOf({.hovering = isHovering(), .pressed = isPressed()}));
}

QColor AccessMemberItem::outerBackground() const
{
    if (m_props.theme == AccessMemberTheme::light && isHovering()) {
        return QColor::fromRgba(InvitationColors::rowOuter);
    }
    return Qt::transparent;
}

QColor AccessMemberItem::borderColor() const
{
    if (m_props.theme == AccessMemberTheme::light && isHovering()) {
        return QColor::fromRgba(InvitationColors::rowBorder);
    }
    return Qt::transparent;
}

QColor AccessMemberItem::contentHighlight() const
{
    if (!isHovering() && !isPressed()) {
        return Qt::transparent;
    }
    if (m_props.theme == AccessMemberTheme::light) {
        return QColor::fromRgba(isPressed() ? InvitationColors::rowPressed : InvitationColors::rowHover);
    }
    return QColor::fromRgba(isPressed() ? AppColors::pressVeil : AppColors::hoverVeil);
}

void AccessMemberItem::openCard(QPointF windowPos)
{
    const UserPtr &shown = user();
    if (!shown || m_cards->isOpen()) {
        return;
    }
    m_cards->showCard(windowPos, shown->uid);
}

void AccessMemberItem::openMenu(QPointF windowPos)
{
    if (!user()) {
        return;
    }
    const bool light = m_props.theme == AccessMemberTheme::light;
    std::vector<select_ui::ContextMenuAction> actions;
    QPointer<AccessMemberItem> self(this);
    actions.push_back(select_ui::ContextMenuAction::make(kProfile, {.isLight = light, .onTap = [self, windowPos] {
                                                                        if (self) {
                                                                            self->openCard(windowPos);
                                                                        }
                                                                    }}));
    if (menuHasAccessEntry()) {
        actions.push_back(select_ui::ContextMenuAction::make(m_props.added ? kRemoveAccess : kAddAccess,
                                                             {.isLight = light,
                                                              .onTap = [self] {
                                                                  if (self) {
                                                                      self->act();
                                                                  }
                                                              },
                                                              .warning = m_props.added}));
    }
    m_menu->showContextMenu(windowPos, std::move(actions), select_ui::ContextMenuOptions{.isLight = light});
}

QSize AccessMemberItem::sizeHint() const
{
    return {200, kHeight};
}

void AccessMemberItem::tapped(const QPoint &position)
{
    openCard(QPointF(mapTo(window(), position)));
}

bool AccessMemberItem::handlesTaps() const
{
    return user() != nullptr;
}

bool AccessMemberItem::handlesSecondaryTaps() const
{
    return user() != nullptr;
}

void AccessMemberItem::secondaryTapped(const QPoint &position)
{
    openMenu(QPointF(mapTo(window(), position)));
}

void AccessMemberItem::pointerEntered()
{
    apply();
}

void AccessMemberItem::pointerExited()
{
    apply();
}

void AccessMemberItem::act()
{
    // The action belongs to the row's own state: an added user is only ever removed.
    if (m_props.added) {
        if (auto remove = m_props.onRemove) {
            remove(m_props.userId);
        }
    } else if (auto add = m_props.onAdd) {
        add(m_props.userId);
    }
}

void AccessMemberItem::onUser(const UserPtr &shown)
{
    // The binder calls back from its constructor already: keep the record here.
    m_user = shown;
    UserAvatarProps props = m_avatar->props();
    props.source = shown ? shown->avatar : QString();
    m_avatar->setProps(props);
    apply();
}

void AccessMemberItem::apply()
{
    const bool known = user() != nullptr;
    m_avatar->setVisible(known);
    ui::BoxedIconProps icon = m_icon->props();
    icon.source = m_props.added ? kRemoveIcon : kAddIcon;
    icon.color = QColor::fromRgba(m_props.added ? AppColors::error : AppColors::accent);
    m_icon->setProps(icon);
    m_icon->setAccessibleName(m_props.added ? kRemoveAccess : kAddAccess);
    m_icon->setVisible(iconShown());
    setAccessibleName(known ? user()->name : QString());
    place();
    update();
}

void AccessMemberItem::place()
{
    const int avatarTop = (height() - kAvatarSize) / 2;
    m_avatar->setGeometry(kAccessMemberPadding, avatarTop, kAvatarSize, kAvatarSize);
    m_icon->setGeometry(width() - kAccessMemberPadding - kIconSize, (height() - kIconSize) / 2, kIconSize, kIconSize);
}

void AccessMemberItem::resizeEvent(QResizeEvent *)
{
    place();
}

void AccessMemberItem::paintEvent(QPaintEvent *)
{
    const UserPtr &shown = user();
    if (!shown) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath plate;
    plate.addRoundedRect(box, 4, 4);
    painter.fillPath(plate, outerBackground());
    painter.fillPath(plate, contentHighlight());
    if (borderColor().alpha() > 0) {
        painter.setPen(QPen(borderColor(), 1));
        painter.drawPath(plate);
    }
    const int left = kAccessMemberPadding + kAvatarSize + kAccessMemberGap;
    const int right = width() - kAccessMemberPadding - (iconShown() ? kIconSize + kAccessMemberGap : 0);
    ui::FixedText::paint(painter, QRectF(left, 0, qMax(0, right - left), height()),
                         ui::FixedTextProps{.text = shown->name,
                                            .style = app_theme::AppTextStyle::of(14, std::nullopt, nameColor().rgba()),
                                            .width = qreal(qMax(0, right - left)), .height = qreal(height()),
                                            .maxLines = 1});
}

} // namespace zeph
