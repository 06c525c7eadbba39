#include "ui/pages/area/page/area_bar.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/cubit/join_channel/voice_join_services.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/area/channel_list/channel_list_wrapper.h"
#include "ui/pages/area/channel_list/holder_disturb_source.h"
#include "ui/pages/area/join_channel/channel_row_clicks.h"
#include "ui/pages/area/menus/area_menus.h"
#include "data/data/user_data_provider.h"
#include "app_theme/app_colors.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/channel_invitation/channel_invitation_badge.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "data/models/channel.h"
#include "ui/pages/area/page/area_header.h"
#include "ui/pages/area/page/loading_channel_list.h"
#include "ui/pages/area/voice_channel_detail/holder_voice_detail_source.h"
#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/voice_channel_detail_holder.h"
#include "logic/provider/disturb_holder.h"

#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace zeph {

namespace {

/// The window's holders the row clicks use; without the main window (previews) only the text
/// rows select.
ChannelRowClickServices channelRowClickServices(MainBlocsProvider *provider)
{
    static GrantedMicrophonePermission granted;
    ChannelRowClickServices services;
    services.microphone = &granted;
    if (provider == nullptr) {
        return services;
    }
    if (auto *join = provider->holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel)) {
        services.joinChannel = &join->cubit();
    }
    services.voice = provider->holderAs<MixerHolder>(MainHolderRow::mixer);
    services.onBoard = &provider->onBoardCubit();
    services.nav = &provider->navBloc();
    return services;
}

} // namespace

AreaBar::AreaBar(AreaBloc &bloc, MainBlocsProvider *tree, AreaSettingPages settingPages, InvitationPresenter *invitations,
                 QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_tree(tree)
    , m_settingPages(std::move(settingPages))
    , m_invitations(invitations != nullptr ? *invitations : invitationPresenterOf(tree))
    , m_switcher(new QStackedWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new QWidget); // the header's place, filled by rebuild
    column->addWidget(m_switcher, 1);
    m_switcher->addWidget(new LoadingChannelList);
    ChannelListSources sources;
    if (auto *disturb = tree ? tree->holderAs<DisturbHolder>(MainHolderRow::disturb) : nullptr) {
        sources.disturb = new HolderDisturbSource(disturb, this);
    }
    // Talking and muted badges follow the voice detail holder, the microphone the voice session.
    sources.detail = HolderVoiceDetailSource::over(tree, this);
    auto *list = new ChannelListWrapper(&bloc, sources);
    m_switcher->addWidget(list);
    connectChannelRowClicks(list, &bloc, channelRowClickServices(tree));
    // Right clicks on rows and headers open the area's menus.
    connect(list, &ChannelListWrapper::channelMenuRequested, this, [this](const Channel &channel, QPoint at) {
        menus()->showChannelMenu(channel, at);
    });
    connect(list, &ChannelListWrapper::groupMenuRequested, this, [this](const ChannelGroup &group, QPoint at) {
        menus()->showGroupMenu(group, at);
    });
    connect(list, &ChannelListWrapper::memberMenuRequested, this,
            [this](QPoint at, const UserPtr &user, int level, const QString &) {
                if (user) {
                    menus()
                        ->showAvatarMenu(at, *user, level > 0 ? std::optional(level) : std::nullopt, true);
                }
            });
    // The robot's row offers play or pause of the channel's song.
    VoiceChannelDetailBloc *detailBloc = nullptr;
    if (tree != nullptr) {
        detailBloc = voiceChannelDetailBlocOf(tree->holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail));
    }
    MusicRobotVolume robotVolume;
    robotVolume.voices = tree != nullptr ? &tree->session().userVoices() : nullptr;
    robotVolume.send = [area = QPointer<AreaBloc>(&bloc)](const AreaUserVolumeChange &change) {
        if (area && !area->isClosed()) {
            area->add(change);
        }
    };
    auto *robotMenu = new MusicRobotMenu(this, detailBloc, std::move(robotVolume));
    connect(list, &ChannelListWrapper::musicBotMenuRequested, robotMenu,
            [robotMenu](QPoint at, const QString &channelId, const VoiceChannelMember &bot) {
                robotMenu->show(at, channelId, bot.id);
            });
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    rebuild();
}

AreaMenus *AreaBar::menus()
{
    AreaMenus *menus = AreaMenus::of(this, m_bloc, m_tree);
    menus->setSettingPages(m_settingPages);
    return menus;
}

ChannelListWrapper *AreaBar::channelList() const
{
    return qobject_cast<ChannelListWrapper *>(m_switcher->widget(1));
}

bool AreaBar::showsPlaceholder() const
{
    return m_switcher->currentIndex() == 0;
}

void AreaBar::rebuild()
{
    if (!m_bloc) {
        return;
    }
    const AreaState &state = m_bloc->state();
    const AreaDetail detail = state.areaDetail();
    if (!m_built || detail.code != m_code || detail.name != m_name) {
        m_built = true;
        m_code = detail.code;
        m_name = detail.name;
        auto *old = layout()->itemAt(0)->widget();
        auto *more = new AreaMoreIcon([this](QPoint at) { menus()->showMoreMenu(at); });
        auto *header = new AreaHeader(m_code, m_name, more);
        delete layout()->replaceWidget(old, header); // the old widget's layout item is ours to free
        old->deleteLater();
        m_header = header;
    }
    // Switched only when the list's emptiness changes.
    const int page = state.channelList.isEmpty() ? 0 : 1;
    if (m_switcher->currentIndex() != page) {
        m_switcher->setCurrentIndex(page);
    }
    addInvitationControls();
}

void AreaBar::addInvitationControls()
{
    ChannelListWrapper *list = channelList();
    if (!m_bloc || list == nullptr) {
        return;
    }
    // Every channel row offers "邀请其他人" while hovered; the list keeps a control across rebuilds.
    for (const Channel &channel : m_bloc->state().channelList) {
        if (m_invitationControls.value(channel.id)) {
            continue; // a removed row took its control along; a returning channel gets a new one
        }
        QPointer<AreaBloc> bloc(m_bloc);
        const QString id = channel.id;
        auto *badge = new ChannelInvitationBadge([this, bloc, id] {
            if (!bloc) {
                return;
            }
            const std::optional<Channel> now = bloc->state().getChannelById(id);
            inviteOthersToChannel(this, m_invitations, bloc->state(), id, now ? now->name : QString());
        });
        badge->setObjectName(QStringLiteral("channelInvitationBadge-") + id);
        m_invitationControls.insert(id, badge);
        list->setInvitationControl(id, badge);
    }
}

} // namespace zeph
