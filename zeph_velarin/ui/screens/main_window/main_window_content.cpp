#include "ui/screens/main_window/main_window_content.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/provider/chat_dot_holder.h"
#include "logic/provider/disturb_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/nav/nav_bar.h"
#include "ui/nav/nav_icon.h"
#include "ui/pages/home/create_area.h"
#include "ui/pages/area/join_channel/join_voice_channel_listener.h"
#include "ui/pages/area/voice_channel_detail/voice_channel_detail_page.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_toggle.h"
#include "ui/pages/area/voice_channel_detail/voice_prompt_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_install.h"
#include "ui/pages/mixer/mixer_install.h"
#include "ui/pages/voice_floating_window/voice_floating_window.h"
#include "ui/screens/main_window/main_channel_invitation_listener.h"
#include "ui/screens/main_window/main_window_control.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/screens/main_window/nav_bloc_main_window_nav.h"

namespace zeph {

MainBlocsProvider *buildMainWindowContent(const SessionContext &session, const MainHolderSlots &holderSlots,
                                          const MainWindowPages &pages, const ViewSources &views,
                                          const QString &initArea, QWidget *parent)
{
    return new MainBlocsProvider(
        session, holderSlots, initArea,
        [pages, views](MainBlocsProvider &provider) -> QWidget * {
            auto *nav = new NavBlocMainWindowNav(provider.navBloc(), &provider);
            QPointer<MainBlocsProvider> scope(&provider);
            MainWindowSlots panels;
            panels.navBar = [scope, views]() -> QWidget * {
                if (!scope) {
                    return nullptr;
                }
                NavBar::Options options;
                options.chatDot = scope->holderAs<ChatDotHolder>(MainHolderRow::sessions);
                options.disturb = scope->holderAs<DisturbHolder>(MainHolderRow::disturb);
                options.tree = scope;
                auto bar = std::make_shared<QPointer<QWidget>>();
                options.openCreateArea = [bar, scope, views] {
                    if (*bar && scope) {
                        (void)openCreateAreaDialog(*bar, *scope, false, views.images);
                    }
                };
                auto *navBar = new NavBar(scope->navBloc(), scope->myAreasBloc(), views.images, options);
                *bar = navBar;
                return navBar;
            };
            panels.navBanner = [scope] {
                auto *banner = new NavBanner(NavBanner::Type::defaultType);
                if (scope) {
                    banner->followEngineWhenSwitched(scope->session().repository());
                }
                return banner;
            };
            panels.pageView = [scope, pages]() -> QWidget * {
                return scope ? new MainWindowPageView(*scope, pages) : nullptr;
            };
            panels.mixer = [scope, views]() -> QWidget * { return scope ? buildMixer(*scope, views.users, views.images) : nullptr; };
            panels.invitationRewards = [scope]() -> QWidget * { return scope ? buildInvitationRewardsPrompt(*scope) : nullptr; };
            panels.promptDialog = [scope]() -> QWidget * { return scope ? buildVoicePromptDialog(*scope) : nullptr; };
            panels.voiceChannelDetail = [scope, nav, band = pages.voiceBand, views]() -> QWidget * {
                return scope ? buildVoiceChannelDetail(*scope, nav, band, views.users, views.images) : nullptr;
            };
            panels.voiceDetailToggle = [scope]() -> QWidget * { return scope ? buildVoiceDetailToggle(*scope) : nullptr; };
            panels.floatingVoiceWindow = [scope, views]() -> QWidget * {
                return scope ? buildVoiceFloatingWindow(*scope, views.users, views.images) : nullptr;
            };
            if (hasInvitationRewards(provider)) {
                panels.invitationRewardsButton = [scope]() -> QWidget * {
                    return scope ? buildInvitationRewardsButton(*scope) : nullptr;
                };
            }
            MainWindowControl::Options options;
            options.panels = std::move(panels);
            options.changeWindow = [scope](bool floating) {
                if (scope) {
                    scope->internetCubit().changeWindow(floating);
                }
            };
            auto *control = new MainWindowControl(nav, std::move(options));
            QWidget *content = new MainChannelInvitationListener(
                control, provider.holderAs<ChannelInvitationHolder>(MainHolderRow::channelInvitation),
                [identity = &provider.session().identity()] { return !identity->uid().isEmpty(); });
            if (auto *join = provider.holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel)) {
                content = new JoinVoiceChannelListener(join->cubit(), content);
            }
            return content;
        },
        parent);
}

} // namespace zeph
