#include "ui/pages/area/page/area_detail_page.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/pages/area/page/area_bar.h"
#include "ui/pages/area/page/area_chatting_page.h"
#include "ui/pages/area/page/area_chatting_page_wrapper.h"
#include "ui/pages/area/page/area_page_parts.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/area/member_list/area_member_wrapper.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

using namespace area_page_parts;

// ---- pages ----

AreaDetailPage::AreaDetailPage(AreaBloc &bloc, AreaChatDriver &driver, NavBloc &nav, ChattingBloc *timeline,
                               MainBlocsProvider *tree, const SendBarExtras &extras, const AreaSettingPages &settingPages,
                               InvitationPresenter *invitations, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_tree(tree)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QWidget;
    left->setFixedWidth(230);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 72, 0, 0);
    InvitationPresenter *presenter = invitations != nullptr ? invitations : &invitationPresenterOf(tree);
    m_bar = new AreaBar(bloc, tree, settingPages, presenter);
    leftColumn->addWidget(m_bar);
    row->addWidget(left);
    row->addSpacing(10);
    auto *divider = new Divider(app_theme::AppColors::panel);
    divider->setFixedWidth(1);
    row->addWidget(divider);
    m_page = new AreaChattingPage(bloc, driver, nav, timeline, tree, extras);
    m_chat = new AreaChattingPageWrapper(bloc, m_page, TopMessageHolder::of(tree), presenter);
    row->addWidget(m_chat, 1);
    // The chat makes room for the voice band while it shows.
    if (auto *mixer = tree != nullptr ? tree->holderAs<MixerHolder>(MainHolderRow::mixer) : nullptr) {
        m_chat->setVoiceDetailShown(mixer->view().voiceChannelDetailShow());
        connect(mixer, &MixerHolder::viewChanged, m_chat,
                [chat = m_chat](const MixerView &view) { chat->setVoiceDetailShown(view.voiceChannelDetailShow()); });
    }
}

void AreaDetailPage::setMemberPanel(AreaMembersBloc &members, MemberPanelFlag &flag)
{
    m_chat->setMemberPanel(new AreaMemberWrapper(members, m_bloc, flag, m_tree), &flag);
}

} // namespace zeph
