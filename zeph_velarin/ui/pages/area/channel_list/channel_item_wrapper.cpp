#include "ui/pages/area/channel_list/channel_item_wrapper.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/badges/session_badge.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/pages/area/channel_list/disturb_source.h"
#include "ui_user/animated_background.h"
#include "ui_user/drag_item_state_notifier.h"
#include "data/models/channel.h"
#include "ui/pages/area/channel_list/channel_icon.h"
#include "ui/pages/area/channel_list/voice_channel_badge.h"
#include "ui/pages/area/channel_list/channel_row_parts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <utility>

namespace zeph {

using namespace channel_row_parts;

ChannelItemWrapper::ChannelItemWrapper(ChannelListContext *context, const ChannelRowInputs &inputs, bool outline,
                                       QWidget *parent)
    : ui::InteractiveView(parent)
    , m_context(context)
    , m_inputs(inputs)
    , m_outline(outline)
{
    setObjectName(QStringLiteral("ChannelItemWrapper"));
    setFixedHeight(kRowHeight);
    setMinimumWidth(200);
    setCursor(Qt::PointingHandCursor);
    m_background = new ui_user::AnimatedBackground(new QWidget, 12, this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->lower();
    m_icon = new ChannelIcon(ChannelIcon::Props{}, this);
    m_icon->move(14 - kIconMargin, (kRowHeight - m_icon->height()) / 2);
    // Above the background, which is a child too.
    m_name = new ui::FixedText(ui::FixedTextProps{}, this);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_outline) {
        // A choice for another channel or area leaves the row as it is.
        connect(m_context->sources().disturb, &DisturbSource::changed, this, [this] {
            if (isDisturb() == m_shownDisturb) {
                return;
            }
            applyLooks();
            refreshBadge();
        });
    }
    // Hover and press changes: the background, the dot's ring and the trailing element follow.
    connect(&interaction(), &ui::RegularItemStateMixin::changed, this, [this] {
        applyLooks();
        refreshBadge();
    });
    applyLooks();
    refreshBadge();
}

bool ChannelItemWrapper::isDisturb() const
{
    return m_context->sources().disturb->isChannelDisturb(m_inputs.areaId, m_inputs.channel.id);
}

void ChannelItemWrapper::setInputs(const ChannelRowInputs &inputs)
{
    m_inputs = inputs;
    applyLooks();
    refreshBadge();
    update();
}

void ChannelItemWrapper::setMemberCount(int members)
{
    m_members = members;
    refreshBadge();
}

void ChannelItemWrapper::setInvitationControl(QWidget *control)
{
    if (m_invitation) {
        m_invitation->deleteLater();
    }
    m_invitation = control;
    if (control) {
        control->setParent(this);
    }
    refreshBadge();
}

bool ChannelItemWrapper::showsBackground() const
{
    if (m_outline) {
        return false;
    }
    return isHovering() || isPressed() || (m_inputs.selected && isTextKind(m_inputs.channel.channelType));
}

QRgb ChannelItemWrapper::nameColor() const
{
    return m_inputs.selected ? app_theme::AppColors::textHighlight : app_theme::AppColors::textStandard;
}

int ChannelItemWrapper::nameWeight() const
{
    return m_inputs.selected ? 500 : 400;
}

void ChannelItemWrapper::applyLooks()
{
    const Channel &channel = m_inputs.channel;
    const bool background = showsBackground();
    m_shownDisturb = isDisturb();
    m_background->setActive(background);
    m_icon->setProps(ChannelIcon::Props{
        .kind = channel.channelType,
        .selected = m_inputs.selected,
        .home = channel.tag == ChannelTag::homePage,
        .unread = channel.unreadNumber >= 1 || channel.unreadMentionCount > 0,
        .dotRed = m_shownDisturb,
        .onBackground = background,
    });
    m_name->setProps(ui::FixedTextProps{.text = channel.name,
                                        .style = app_theme::AppTextStyle::of(14, nameWeight(), nameColor()),
                                        .height = qreal(kRowHeight),
                                        .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                        .selected = m_inputs.selected,
                                        .hovering = isHovering()});
}

void ChannelItemWrapper::refreshBadge()
{
    const Channel &channel = m_inputs.channel;
    const bool hoveringWithInvitation = !m_outline && isHovering() && m_invitation;
    const bool voice = isVoiceKind(channel.channelType);
    const bool mention = !m_outline && isTextKind(channel.channelType) && channel.unreadMentionCount != 0 &&
                         m_inputs.accessible;
    if (voice && !m_outline && !m_voiceBadge) {
        m_voiceBadge = new VoiceChannelBadge(this);
    }
    if (m_voiceBadge) {
        m_voiceBadge->setCounts(m_members, channel.maxMembers.value_or(0));
        m_voiceBadge->setVisible(voice && !hoveringWithInvitation);
    }
    if (mention && !m_mentionBadge) {
        m_mentionBadge = new ui::SessionBadge(channel.unreadMentionCount, isDisturb(), this);
        m_mentionBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (m_mentionBadge) {
        m_mentionBadge->setCount(channel.unreadMentionCount, isDisturb());
        m_mentionBadge->setVisible(mention && !hoveringWithInvitation);
    }
    if (m_invitation) {
        m_invitation->setVisible(hoveringWithInvitation);
    }
    // Places the trailing element: right-aligned before the end gap.
    const int endGap = isHovering() ? 6 : (voice ? 8 : 12);
    const int right = width() - endGap;
    if (m_voiceBadge) {
        m_voiceBadge->move(right - m_voiceBadge->width(), 0);
    }
    if (m_mentionBadge) {
        m_mentionBadge->move(right - m_mentionBadge->width(), (kRowHeight - m_mentionBadge->height()) / 2);
    }
    if (m_invitation) {
        const QSize hint = m_invitation->sizeHint();
        m_invitation->setGeometry(right - hint.width(), (kRowHeight - hint.height()) / 2, hint.width(), hint.height());
    }
    int nameRight = right;
    for (QWidget *trailing : {static_cast<QWidget *>(m_voiceBadge), static_cast<QWidget *>(m_mentionBadge),
                              m_invitation.data()}) {
        if (trailing && !trailing->isHidden()) {
            nameRight = std::min(nameRight, trailing->x());
        }
    }
    const int left = 14 + 14 + 8;
    m_name->setGeometry(left, 0, std::max(0, nameRight - left), kRowHeight);
}

void ChannelItemWrapper::tapped(const QPoint &)
{
    if (m_outline || std::exchange(m_afterDoubleClick, false)) {
        return; // the release that ends a double click is no single click
    }
    if (isTextKind(m_inputs.channel.channelType)) {
        Q_EMIT m_context->channelSingleTapped(m_inputs.channel);
        return;
    }
    // Rows with a double click: the single click acts once no second click followed.
    if (!m_pendingTap) {
        m_pendingTap = new QTimer(this);
        m_pendingTap->setSingleShot(true);
        connect(m_pendingTap, &QTimer::timeout, this, [this] { Q_EMIT m_context->channelSingleTapped(m_inputs.channel); });
    }
    m_pendingTap->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void ChannelItemWrapper::secondaryTapped(const QPoint &position)
{
    Q_EMIT m_context->channelMenuRequested(m_inputs.channel, mapToGlobal(position));
}

void ChannelItemWrapper::mousePressEvent(QMouseEvent *event)
{
    m_afterDoubleClick = false; // a double click's own press comes before it
    ui::InteractiveView::mousePressEvent(event);
}

void ChannelItemWrapper::mouseDoubleClickEvent(QMouseEvent *event)
{
    const ChannelTypeDetail kind = m_inputs.channel.channelType;
    // Text rows have no double click: both clicks already acted as single clicks.
    if (!m_outline && event->button() == Qt::LeftButton && !isTextKind(kind)) {
        if (m_pendingTap) {
            m_pendingTap->stop();
        }
        m_afterDoubleClick = true;
        Q_EMIT m_context->channelDoubleTapped(m_inputs.channel);
        event->accept();
        return;
    }
    ui::InteractiveView::mousePressEvent(event);
}

void ChannelItemWrapper::paintEvent(QPaintEvent *)
{
    if (!m_outline) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor box = QColor::fromRgba(app_theme::AppColors::panel);
    box.setAlphaF(0.6);
    painter.setBrush(box);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

void ChannelItemWrapper::resizeEvent(QResizeEvent *event)
{
    ui::InteractiveView::resizeEvent(event);
    m_background->setGeometry(rect());
    refreshBadge();
}

} // namespace zeph
