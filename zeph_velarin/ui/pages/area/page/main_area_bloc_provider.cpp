#include "ui/pages/area/page/main_area_bloc_provider.h"

#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_holder.h"
#include "ui/pages/area/channel_setting/channel_setting.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/area_members/area_members_bloc.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "data/data/last_text_channel_provider.h"
#include "data/data/last_voice_channel_provider.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/provider/chat_bloc_provider.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/bloc/top_message/top_message_holder.h"
#include "ui/pages/area/page/area_chat_driver.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/pages/area/page/area_detail_page.h"

#include <QVBoxLayout>

namespace zeph {

MainAreaBlocProvider::MainAreaBlocProvider(SessionContext session, NavBloc &nav, QWidget *parent)
    : MainAreaBlocProvider(std::move(session), nav, Invitations{}, nullptr, {}, {}, parent)
{
}

MainAreaBlocProvider::MainAreaBlocProvider(SessionContext session, NavBloc &nav, Invitations invitations, MainBlocsProvider *tree,
                                           SendBarExtras extras, AreaSettingPages settingPages, QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
    , m_nav(&nav)
    , m_tree(tree)
    , m_invitations(std::move(invitations))
    , m_extras(std::move(extras))
    , m_settingPages(std::move(settingPages))
{
    followInvitations();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto follow = [this] {
        if (!m_nav) {
            return;
        }
        const QString route = m_nav->state().route;
        const QString areaId = NavRoutes::areaIdOf(route);
        if (route.startsWith(QLatin1String("/area/detail")) && !areaId.isEmpty() && areaId != m_areaId) {
            enter(areaId);
        }
    };
    connect(&nav, &bloc::BlocBase::stateChanged, this, follow);
    follow();
}

void MainAreaBlocProvider::followInvitations()
{
    if (m_invitations.holder == nullptr) {
        return;
    }
    // Queued: the holder records the invited channel as the area's last one right after it
    // announces the press.
    connect(
        m_invitations.holder, &ChannelInvitationHolder::enterChannelPressed, this,
        [this](const QString &areaId) {
            if (!m_nav) {
                return;
            }
            const QString route = m_nav->state().route;
            if (route.startsWith(QLatin1String("/area/detail")) && NavRoutes::areaIdOf(route) == areaId && m_bloc
                && m_bloc->areaId() == areaId) {
                auto entering = enterChannel(m_bloc, m_invitations.join); // started, not awaited
                return;
            }
            if (m_invitations.enterArea) {
                m_invitations.enterArea(areaId);
            }
        },
        Qt::QueuedConnection);
}

QCoro::Task<> MainAreaBlocProvider::enterChannel(std::shared_ptr<AreaBloc> bloc, QPointer<AreaJoinChannelCubit> join)
{
    const QString areaId = bloc->areaId();
    const QString textId = LastTextChannelProvider::lastTextChannelId(areaId);
    const QString voiceId = LastVoiceChannelProvider::lastVoiceChannelId(areaId);
    if (!textId.isEmpty()) {
        bloc->add(AreaJoinChannel{textId, false, true, false});
    }
    if (!voiceId.isEmpty() && join) {
        join->updateAreaConfig(areaId, voiceId);
        auto joining = join->tryJoinChannel(QString());
        co_await std::move(joining);
        LastVoiceChannelProvider::removeVoiceChannelCache(areaId);
    }
}

void MainAreaBlocProvider::enter(const QString &areaId)
{
    auto [cached, members] = AreaBlocCache::instance().activateMainAreaBloc(areaId);
    // The page keeps the member-list holder it shows; the cache closes it on the next area.
    m_members = std::dynamic_pointer_cast<AreaMembersBloc>(members);
    auto bloc = std::dynamic_pointer_cast<AreaBloc>(cached);
    if (!bloc) {
        return;
    }
    m_areaId = areaId;
    m_bloc = bloc;
    delete m_content;
    auto *content = new QWidget;
    auto *timeline = new ChattingBloc(ChatBlocProvider::areaTag(areaId), m_session, content);
    // Started before any channel is bound: without its stream subscriptions the engine's
    // session-ready answer is missed and the timeline stays pending.
    timeline->add(ChattingInitial{});
    auto *sender = new SenderBloc(m_session, content, {.frames = m_extras.frames});
    sender->add(SenderInitial{});
    auto *driver = new HolderAreaChatDriver(timeline, content);
    driver->setTopMessages(TopMessageHolder::of(m_tree));
    driver->setSender(sender);
    m_driver = driver;
    if (m_tree) {
        if (auto *mention = m_tree->holderAs<MentionHolder>(MainHolderRow::mention)) {
            driver->mentionSink = [bloc = QPointer<MentionBloc>(&mention->bloc())](const QString &area, const QString &channel) {
                if (bloc && !bloc->isClosed()) {
                    bloc->add(MentionUpdatedAreaInfo{area, channel});
                }
            };
        }
    }
    NavBloc &nav = *m_nav;
    AreaBloc *raw = bloc.get();
    auto settingPage = [raw, navGuard = QPointer<NavBloc>(&nav), tree = m_tree](const AreaSettingPages::Build &build) {
        return [raw, navGuard, tree, build]() -> QWidget * {
            return build && navGuard ? build(*raw, *navGuard, navGuard->state().route, tree) : nullptr;
        };
    };
    auto *pages = new AreaDetailPages(
        nav,
        [raw, driver, &nav, timeline, tree = m_tree, extras = m_extras, settingPages = m_settingPages,
         presenter = m_invitations.presenter, membersGuard = std::weak_ptr<AreaMembersBloc>(m_members)] {
            auto *page = new AreaDetailPage(*raw, *driver, nav, timeline, tree, extras, settingPages, presenter);
            MemberPanelFlag *flag = tree ? tree->holderSlots().memberPanel.data() : nullptr;
            if (auto membersBloc = membersGuard.lock(); membersBloc && flag != nullptr && !membersBloc->isClosed()) {
                page->setMemberPanel(*membersBloc, *flag);
            }
            return page;
        },
        settingPage(m_settingPages.areaSetting),
        [raw, navGuard = QPointer<NavBloc>(&nav), tree = m_tree, membersGuard = std::weak_ptr<AreaMembersBloc>(m_members),
         offered = bool(m_settingPages.channelSetting), fallback = settingPage(m_settingPages.channelSetting)]() -> QWidget * {
            if (!offered || !navGuard) {
                return nullptr;
            }
            // The window's holder keeps the settings the channel menu loaded; the picker offers
            // the area's loaded members but its owner.
            auto *holder = tree ? tree->holderAs<ChannelSettingHolder>(MainHolderRow::channelSetting) : nullptr;
            if (holder == nullptr || holder->bloc().isClosed()) {
                return fallback();
            }
            auto candidates = [membersGuard] {
                const auto members = membersGuard.lock();
                return members && !members->isClosed() ? members->state().getMemberWithoutDomain() : QStringList();
            };
            return new ChannelSetting(*raw, *navGuard, holder->bloc(),
                                      {.route = navGuard->state().route,
                                       .candidates = candidates,
                                       .resolve = ChannelSettingSelectPeople::providerResolve(raw->session().users())});
        });
    m_pages = pages;
    auto *l = new QVBoxLayout(content);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new ChatBlocProvider(ChatBlocProvider::areaTag(areaId),
                                      m_tree ? m_tree->holderSlots().chatHolders : MainHolderSlots::ChatHoldersFactory(), pages));
    m_content = content;
    layout()->addWidget(content);
    Q_EMIT areaEntered(areaId);
}

AreaDetailPage *MainAreaBlocProvider::detailPage() const
{
    return m_pages ? qobject_cast<AreaDetailPage *>(m_pages->shownContent()) : nullptr;
}

HolderAreaChatDriver *MainAreaBlocProvider::driver() const
{
    return m_driver;
}

} // namespace zeph
