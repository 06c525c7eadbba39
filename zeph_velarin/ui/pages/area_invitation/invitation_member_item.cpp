#include "ui/pages/area_invitation/invitation_member_item.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "app_theme/invitation_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/card_data_source.h"
#include "ui/widgets/user/user_card_presenter.h"

#include <QPainter>
#include <QPainterPath>

using app_theme::AppColors;
using app_theme::InvitationColors;

namespace zeph {

namespace {
constexpr int kInviteeAvatar = 32;
constexpr int kInviteePadding = 8;
constexpr int kInviteeGap = 10;
constexpr int kActionWidth = 56;
} // namespace

InvitationMemberItem::InvitationMemberItem(UserPtr user, AreaDetail area, ChannelInvitationBloc *invitations,
                                           QWidget *parent, const ViewSources &views)
    : ui::InteractiveView(parent)
    , m_user(std::move(user))
    , m_area(std::move(area))
    , m_invitations(invitations)
{
    setObjectName(QStringLiteral("invitationMemberItem"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    setAccessibleName(m_user ? m_user->name : QString());
    m_cards = new UserCardPresenter(this, views);
    m_avatar = new UserAvatar(UserAvatarProps{.source = m_user ? m_user->avatar : QString(), .size = kInviteeAvatar}, this,
                              views.images, views.users);
    m_avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_invite = new ui::BoxedText({.text = kInvite,
                                  .height = 28,
                                  .centred = true,
                                  .action = [this] { invite(); },
                                  .buttonTextType = ui::ButtonTextType::lightCancelButtonType},
                                 this);
    m_invite->setObjectName(QStringLiteral("invitationInvite"));
    m_sentText = new ui::FixedText({.text = kSent,
                                    .style = app_theme::AppTextStyle::of(14, std::nullopt, AppColors::lightTextSecondary),
                                    .height = 28.0,
                                    .centred = true},
                                   this);
    m_sentText->hide();
    if (m_invitations && m_user) {
        const QString uid = m_user->uid;
        bloc::observeSelect(
            *m_invitations, this, [uid](const ChannelInvitationStates &state) { return state.areaInviteIds.contains(uid); },
            [this](bool sent) { setSent(sent); });
    }
}

QColor InvitationMemberItem::nameColor() const
{
    if (m_user && m_user->isVip()) {
        return QColor::fromRgba(AppColors::accent);
    }
    return QColor::fromRgba(isHovering() && !isPressed() ? InvitationColors::nameHover : InvitationColors::name);
}

void InvitationMemberItem::invite()
{
    if (!m_user || !m_invitations || m_invitations->isClosed()) {
        return;
    }
    m_invitations->add(ChannelInvitationSend{m_user->uid, m_area});
}

void InvitationMemberItem::setSent(bool sent)
{
    m_sent = sent;
    m_invite->setVisible(!sent);
    m_sentText->setVisible(sent);
}

void InvitationMemberItem::tapped(const QPoint &position)
{
    if (m_user && !m_cards->isOpen()) {
        m_cards->showCard(QPointF(mapTo(window(), position)), m_user->uid);
    }
}

void InvitationMemberItem::place()
{
    m_avatar->setGeometry(kInviteePadding, (height() - kInviteeAvatar) / 2, kInviteeAvatar, kInviteeAvatar);
    const QRect action(width() - kInviteePadding - kActionWidth, (height() - 28) / 2, kActionWidth, 28);
    m_invite->setGeometry(action);
    m_sentText->setGeometry(action);
}

void InvitationMemberItem::resizeEvent(QResizeEvent *)
{
    place();
}

void InvitationMemberItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovering() || isPressed()) {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(plate, QColor::fromRgba(InvitationColors::rowHover));
    }
    if (!m_user) {
        return;
    }
    const int left = kInviteePadding + kInviteeAvatar + kInviteeGap;
    const int right = width() - kInviteePadding - kActionWidth - kInviteeGap;
    ui::FixedText::paint(painter, QRectF(left, 0, qMax(0, right - left), height()),
                         ui::FixedTextProps{.text = m_user->name,
                                            .style = app_theme::AppTextStyle::of(14, std::nullopt, nameColor().rgba()),
                                            .width = qreal(qMax(0, right - left)), .height = qreal(height()),
                                            .maxLines = 1});
}

} // namespace zeph
