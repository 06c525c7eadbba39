#include "ui/pages/area/channel_list/fixed_channel_user_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "timing/durations.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_item_name.h"
#include "data/models/channel.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

#include <optional>

using namespace std::chrono_literals;

namespace zeph {

namespace {

QPointF windowPosOf(QWidget *widget, const QPoint &local)
{
    return widget->mapTo(widget->window(), QPointF(local));
}

} // namespace

FixedChannelUserItem::FixedChannelUserItem(Props props, ChannelListContext *context, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("FixedChannelUserItem"));
    setFixedHeight(22);
    setMinimumWidth(120);
    m_avatarView = new UserAvatar(UserAvatarProps{.size = 20}, this, *context->images, *context->users);
    m_avatarView->setAttribute(Qt::WA_TransparentForMouseEvents, m_props.wholeRowTappable);
    m_nameView = new UserItemName(UserItemName::Props{.style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textSecondary)},
                                  this);
    m_nameView->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_props.trailing) {
        m_props.trailing->setParent(this);
    }
    setCursor(m_props.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, &FixedChannelUserItem::applyLooks);
    setUser(m_props.user);
    if (m_props.fadeIn) {
        m_effect = new QGraphicsOpacityEffect(this);
        m_effect->setOpacity(0);
        setGraphicsEffect(m_effect);
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->setEasingCurve(QEasingCurve::OutCubic);
        m_fade->setDuration(int(timing::scaled(300ms).count()));
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            if (m_effect) {
                m_effect->setOpacity(value.toReal());
            }
        });
        connect(m_fade, &QVariantAnimation::finished, this, [this] {
            // Drawn plainly from now on; the animation is not needed again.
            setGraphicsEffect(nullptr);
            m_effect = nullptr;
            m_fade->deleteLater();
            m_fade = nullptr;
        });
        m_fade->start();
    }
}

qreal FixedChannelUserItem::fadeOpacity() const
{
    return m_effect ? m_effect->opacity() : 1.0;
}

void FixedChannelUserItem::setUser(UserPtr user)
{
    m_props.user = std::move(user);
    m_name = m_props.user ? m_props.user->name : QString();
    m_avatar = m_props.user ? m_props.user->avatar : QString();
    UserAvatarProps avatar = m_avatarView->props();
    if (avatar.source != m_avatar) {
        avatar.source = m_avatar;
        m_avatarView->setProps(avatar);
    }
    applyLooks();
}

void FixedChannelUserItem::applyLooks()
{
    m_nameView->setProps(UserItemName::Props{
        .name = m_name.isEmpty() ? QStringLiteral("loading") : m_name,
        .hovering = isHovering(),
        .pressed = isPressed(),
        .style = app_theme::AppTextStyle::of(12, std::nullopt, app_theme::AppColors::textSecondary),
        .vip = m_props.user && m_props.user->isVip(),
    });
}

void FixedChannelUserItem::tapped(const QPoint &position)
{
    if (m_props.onTap) {
        m_props.onTap(mapToGlobal(position), windowPosOf(this, position));
    }
}

void FixedChannelUserItem::secondaryTapped(const QPoint &position)
{
    if (m_props.onSecondaryTap) {
        m_props.onSecondaryTap(mapToGlobal(position), windowPosOf(this, position));
    }
}

void FixedChannelUserItem::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    const int indent = 26;
    m_avatarView->move(indent, (height() - m_avatarView->height()) / 2);
    int right = width();
    if (m_props.trailing) {
        const QSize hint = m_props.trailing->sizeHint();
        m_props.trailing->setGeometry(right - hint.width(), (height() - hint.height()) / 2, hint.width(), hint.height());
        right -= hint.width();
    }
    const int nameLeft = indent + 20 + 8;
    m_nameView->setGeometry(nameLeft, 0, std::max(0, right - 6 - nameLeft), height());
}

void FixedChannelUserItem::paintEvent(QPaintEvent *) {}

} // namespace zeph
