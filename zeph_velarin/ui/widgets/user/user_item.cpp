#include "ui/widgets/user/user_item.h"

#include "ui/widgets/user/user_item_name.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui_user/animated_background.h"

#include <QMouseEvent>

namespace zeph {

UserItem::UserItem(UserItemProps props, QWidget *parent, const ViewSources &views)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setCursor(Qt::PointingHandCursor);
    m_cards = new UserCardPresenter(this, views);
    m_background = new ui_user::AnimatedBackground(nullptr, 10, this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto user = m_props.user;
    m_avatar = new UserAvatar(UserAvatarProps{.source = user ? user->avatar : QString(), .size = 30,
                                              .onTapUp = [this](QPointF at) {
                                                  if (m_props.user) {
                                                      m_cards->showCard(at, m_props.user->uid);
                                                  }
                                              },
                                              .online = user ? user->online : std::nullopt, .dotSize = 6,
                                              .dotFrame = 2, .showOnlineDot = true},
                              this, views.images, views.users);
    m_name = new UserItemName({}, this);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_props.trailing) {
        m_trailing = m_props.trailing();
        for (QWidget *view : m_trailing) {
            view->setParent(this);
        }
    }
    setFixedHeight(int(46 + m_props.gapBelow));
    if (m_props.width) {
        setFixedWidth(int(*m_props.width + 8));
    }
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] { applyState(); });
    applyState();
}

void UserItem::setUser(std::shared_ptr<const User> user)
{
    m_props.user = std::move(user);
    auto props = m_avatar->props();
    props.source = m_props.user ? m_props.user->avatar : QString();
    props.online = m_props.user ? m_props.user->online : std::nullopt;
    m_avatar->setProps(std::move(props));
    applyState();
}

void UserItem::setSelected(bool selected)
{
    m_props.selected = selected;
    applyState();
}

void UserItem::applyState()
{
    const bool hovering = isHovering();
    m_background->setActive(m_props.selected || hovering);
    m_name->setProps(UserItemName::Props{.name = m_props.user ? m_props.user->name : QString(),
                                         .hovering = hovering,
                                         .pressed = false,
                                         .selected = m_props.selected,
                                         .style = m_props.nameStyle,
                                         .color = m_props.nameStyle.color.rgba(),
                                         .vip = m_props.user && m_props.user->isVip()});
    const bool showHoverIcon = hovering && m_props.hoverIcon;
    if (showHoverIcon && !m_hoverIcon) {
        m_hoverIcon = m_props.hoverIcon();
        m_hoverIcon->setParent(this);
        m_hoverIcon->show();
    } else if (!showHoverIcon && m_hoverIcon) {
        m_hoverIcon->hide();
        m_hoverIcon->deleteLater();
        m_hoverIcon.clear();
    }
    for (QWidget *view : m_trailing) {
        view->setVisible(!showHoverIcon);
    }
    layoutRow();
}

void UserItem::layoutRow()
{
    const int rowWidth = width() - 8;
    m_background->setGeometry(0, 0, rowWidth, 46);
    m_avatar->move(15, (46 - 30) / 2);
    int right = rowWidth - 15;
    auto placeEnd = [&](QWidget *view) {
        view->adjustSize();
        right -= view->width();
        view->move(right, (46 - view->height()) / 2);
    };
    if (m_hoverIcon) {
        placeEnd(m_hoverIcon);
    } else {
        for (auto it = m_trailing.rbegin(); it != m_trailing.rend(); ++it) {
            placeEnd(*it);
        }
    }
    const int nameLeft = 15 + 30 + 10;
    m_name->setGeometry(nameLeft, (46 - 20) / 2, std::max(0, right - 10 - nameLeft), 20);
}

void UserItem::resizeEvent(QResizeEvent *)
{
    layoutRow();
}

void UserItem::tapped(const QPoint &position)
{
    if (m_props.nameOpensCard && m_props.user && m_name->geometry().contains(position)) {
        m_cards->showCard(QPointF(mapTo(window(), position)), m_props.user->uid);
        return;
    }
    if (m_props.onTap) {
        m_props.onTap();
    }
}

void UserItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_props.onSecondaryTapDown) {
        m_props.onSecondaryTapDown(QPointF(mapTo(window(), event->position().toPoint())));
    }
    ui::InteractiveView::mousePressEvent(event);
}

} // namespace zeph
