#include "logic/provider/main_blocs_provider.h"

#include "bloc/observe.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/area_cache/cached_area_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "logic/mixin/app_focus_cubit.h"
#include "logic/provider/area_change_member_level_holder.h"
#include "logic/provider/local_accompaniment_holder.h"
#include "logic/provider/main_holder.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/voice_channel_detail_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/dialogs/dialog_presenters.h"

#include <QVBoxLayout>

#include <memory>

namespace zeph {

MainBlocsProvider::MainBlocsProvider(SessionContext session, MainHolderSlots holderSlots, QString initArea,
                                     ChildBuilder child, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_holderSlots(std::move(holderSlots))
    , m_initArea(std::move(initArea))
{
    createHolders();
    listenToHolders();
    setChild(child ? child(*this) : nullptr);
    listenToInternet();
}

MainBlocsProvider::MainBlocsProvider(SessionContext session, MainHolderSlots holderSlots, QString initArea,
                                     QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_holderSlots(std::move(holderSlots))
    , m_initArea(std::move(initArea))
{
    createHolders();
    listenToHolders();
    setChild(child);
    listenToInternet();
}

MainBlocsProvider::~MainBlocsProvider()
{
    // Closed before the child goes, as the route leaves, in reverse creation order; they cancel
    // their own subscriptions and timers.
    const auto &rows = mainHolderRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        switch (it->row) {
        case MainHolderRow::nav: m_nav->close(); break;
        case MainHolderRow::internet: m_internet->close(); break;
        case MainHolderRow::appFocus: m_appFocus->close(); break;
        case MainHolderRow::onBoard: m_onBoard->close(); break;
        case MainHolderRow::myAreas:
            if (m_myAreas) {
                m_myAreas->close();
            }
            break;
        default:
            if (MainHolder *supplied = m_supplied.value(static_cast<int>(it->row))) {
                supplied->close();
            }
        }
    }
}

void MainBlocsProvider::createHolders()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Shared providers: process-wide, offered to the tree; the robot users are set up on every build.
    m_session.users().initRobots();

    for (const MainHolderRowInfo &info : mainHolderRows()) {
        switch (info.row) {
        case MainHolderRow::nav:
            m_nav = new NavBloc(m_session, this);
            m_nav->add(NavInitial{});
            m_nav->add(NavChanged{m_initArea.isEmpty() ? NavRoutes::discovery : NavRoutes::areaDetailOf(m_initArea)});
            m_created.append(QString::fromLatin1(info.name));
            break;
        case MainHolderRow::internet:
            m_internet = new InternetCubit(this);
            m_internet->init();
            m_created.append(QString::fromLatin1(info.name));
            break;
        case MainHolderRow::onBoard: {
            m_onBoard = new OnBoardCubit(m_session.identity(), this);
            auto loading = m_onBoard->onboardInit(); // started, not awaited
            m_created.append(QString::fromLatin1(info.name));
            break;
        }
        case MainHolderRow::appFocus:
            m_appFocus = new AppFocusCubit(this);
            m_created.append(QString::fromLatin1(info.name));
            break;
        case MainHolderRow::myAreas:
            break; // lazy
        default:
            if (!info.lazy) {
                createSupplied(info.row);
            }
        }
    }
}

MainHolder *MainBlocsProvider::createSupplied(MainHolderRow row)
{
    const MainHolderRowInfo &info = mainHolderRow(row);
    const MainHolderSlots::Factory &factory = m_holderSlots.factory(row);
    if (!factory) {
        return nullptr;
    }
    MainHolder *made = factory(this, m_initArea);
    if (made == nullptr) {
        return nullptr;
    }
    m_supplied.insert(static_cast<int>(row), made);
    m_created.append(QString::fromLatin1(info.name));
    made->start();
    return made;
}

MainHolder *MainBlocsProvider::holder(MainHolderRow row)
{
    if (mainHolderRow(row).builtIn) {
        return nullptr;
    }
    if (MainHolder *made = m_supplied.value(static_cast<int>(row))) {
        return made;
    }
    return mainHolderRow(row).lazy ? createSupplied(row) : nullptr;
}

MyAreasBloc &MainBlocsProvider::myAreasBloc()
{
    if (m_myAreas == nullptr) {
        m_myAreas = new MyAreasBloc(m_session, m_initArea, this);
        m_created.append(QStringLiteral("MyAreasBloc"));
        m_myAreas->add(MyAreasInitialize{m_initArea});
    }
    return *m_myAreas;
}

void MainBlocsProvider::setChild(QWidget *child)
{
    m_child = child;
    if (child != nullptr) {
        layout()->addWidget(child);
    }
}

void MainBlocsProvider::listenToHolders()
{
    // 1. An entered area opens its page (reading the joined-area holder creates it).
    MyAreasBloc &myAreas = myAreasBloc();
    auto lastEnter = std::make_shared<qint64>(myAreas.state().enterAreaTime);
    QObject::connect(&myAreas, &bloc::BlocBase::stateChanged, this, [this, lastEnter] {
        const MyAreasState &state = m_myAreas->state();
        if (state.enterAreaTime == *lastEnter) {
            return;
        }
        *lastEnter = state.enterAreaTime;
        if (!state.enterAreaId.isEmpty()) {
            m_nav->add(NavChanged{NavRoutes::areaDetailOf(state.enterAreaId)});
        }
    });

    // 3 and 4. The voice detail follows the voice channel and its show setting.
    if (auto *mixer = holderAs<MixerHolder>(MainHolderRow::mixer)) {
        auto last = std::make_shared<MixerView>(mixer->view());
        connect(mixer, &MixerHolder::viewChanged, this, [this, mixer, last](const MixerView &view) {
            const MixerView old = *last;
            *last = view;
            auto *detail = holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail);
            if (view.channelId != old.channelId) {
                if (detail) {
                    detail->switchChannelId(view.channelId, view.channelAreaId);
                }
                if (auto *accompaniment = holderAs<LocalAccompanimentHolder>(MainHolderRow::localAccompaniment)) {
                    accompaniment->stopSystemAudioLoopback();
                }
                if (m_nav->state().isAreaDetail()) {
                    mixer->showVoiceChannelDetailChanged(true, true);
                }
                if (view.channelId.isEmpty() && detail) {
                    detail->closeOrOpenPrompt(false);
                }
            }
            if (view.voiceChannelDetailShow() != old.voiceChannelDetailShow()) {
                if (view.voiceChannelDetailShow()) {
                    if (!m_nav->state().isAreaDetail()) {
                        myAreasBloc().add(MyAreasEnterAndJoinArea{view.channelAreaId});
                    }
                    if (detail) {
                        detail->closeOrOpenPrompt(false);
                    }
                }
                if (detail) {
                    detail->switchToggle(view.voiceChannelDetailShow());
                }
            }
        });
    }

    // 5. Leaving an area page hides the voice detail and may prompt about it.
    auto lastRoute = std::make_shared<QString>(m_nav->state().route);
    QObject::connect(m_nav, &bloc::BlocBase::stateChanged, this, [this, lastRoute] {
        const QString old = *lastRoute;
        *lastRoute = m_nav->state().route;
        if (!old.startsWith(NavRoutes::areaDetail) || m_nav->state().isAreaDetail()) {
            return;
        }
        auto *mixer = holderAs<MixerHolder>(MainHolderRow::mixer);
        if (mixer == nullptr || !mixer->view().voiceChannelDetailShow()) {
            return;
        }
        mixer->showVoiceChannelDetailChanged(false, false);
        auto *detail = holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail);
        if (detail && !detail->noMorePrompt()) {
            detail->closeOrOpenPrompt(true);
        }
    });

    // 6. A member's level changed: the area's member list is fetched again.
    if (auto *level = holderAs<AreaChangeMemberLevelHolder>(MainHolderRow::areaChangeMemberLevel)) {
        auto last = std::make_shared<MemberLevelView>(level->view());
        connect(level, &AreaChangeMemberLevelHolder::viewChanged, this, [last](const MemberLevelView &view) {
            const MemberLevelView old = *last;
            *last = view;
            if (view.identity == old.identity || view.target != old.target || view.areaId != old.areaId) {
                return;
            }
            const auto members = AreaBlocCache::instance().areaMembersBloc();
            if (members && members->areaId() == view.areaId) {
                members->fetchMembersAgain();
            }
        });
    }
}

void MainBlocsProvider::listenToInternet()
{
    // 2.
    bloc::observe(*m_internet, this, [this](const InternetState &state) {
        if (state.networkLost && !NavService::instance().isVoiceFloatingWindow()) {
            auto shown = ui::showNetworkLostMask(this, m_internet->reachability()); // started, not awaited
        }
    });
}

} // namespace zeph
