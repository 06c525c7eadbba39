#include "ui/pages/area/page/area_chatting_list_header.h"

#include "logic/bloc/area/area_bloc.h"
#include "ui/pages/area/channel_list/channel_icon.h"
#include "app_theme/app_colors.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/chat/top_messages/top_message_jumps.h"
#include "ui/pages/chat/top_messages/top_message_list_button.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_tooltip_switcher.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/mention/mention_listener.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_listener.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/chat/send_bar/text_field/rich_text_field_basic.h"
#include "ui/pages/chat/send_bar/text_field/send_bar_text_field.h"
#include "ui/pages/area/page/area_page_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

using namespace area_page_parts;

// ---- chat header ----

AreaChattingListHeader::AreaChattingListHeader(std::optional<Channel> channel, AreaBloc *bloc, TopMessageBloc *pins,
                                               InvitationPresenter *invitations, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 29, 0, 16);
    auto *rowWidget = new QWidget;
    rowWidget->setFixedHeight(32);
    auto *row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(14, 0, 8, 0);
    row->setSpacing(0);
    ChannelIcon::Props props;
    props.kind = channel ? channel->channelType : ChannelTypeDetail::unknownChannel;
    props.selected = true;
    props.large = true;
    props.home = !channel || channel->tag == ChannelTag::homePage;
    row->addWidget(new ChannelIcon(props));
    row->addSpacing(10);
    m_title = label(channel ? channel->name : QStringLiteral("主页"), 24, app_theme::AppColors::textStandard);
    m_title->setObjectName(QStringLiteral("channelTitle"));
    row->addWidget(m_title, 1);
    if (channel) {
        auto *invite = new ChatHeaderChannelInvitation(bloc, *channel, invitations);
        m_invite = invite;
        row->addWidget(invite);
    }
    row->addSpacing(10);
    auto *divider = new Divider(app_theme::AppColors::textSecondary);
    divider->setFixedSize(1, 16);
    row->addWidget(divider);
    row->addSpacing(6);
    auto *pinnedSlot = new QWidget;
    pinnedSlot->setObjectName(QStringLiteral("pinnedListButtonSlot"));
    pinnedSlot->setFixedSize(24, 24);
    if (channel && pins != nullptr) {
        auto *pinnedLayout = new QHBoxLayout(pinnedSlot);
        pinnedLayout->setContentsMargins(0, 0, 0, 0);
        pinnedLayout->addWidget(new TopMessageListButton(*pins));
    }
    row->addWidget(pinnedSlot);
    row->addSpacing(6);
    auto *memberSlot = new QWidget;
    memberSlot->setObjectName(QStringLiteral("memberListButtonSlot"));
    memberSlot->setFixedSize(24, 24);
    row->addWidget(memberSlot);
    column->addWidget(rowWidget);
    setFixedHeight(77);
}

QString AreaChattingListHeader::title() const
{
    return m_title->text();
}

} // namespace zeph
