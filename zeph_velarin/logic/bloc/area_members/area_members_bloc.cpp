#include "logic/bloc/area_members/area_members_bloc.h"

#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "etc/error/error_service.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/area_members/member_count.h"
#include "logic/bloc/nav/nav_service.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "logic/app_window/app_window_service.h"
#include "timing/durations.h"

#include <QTimer>

#include <exception>
#include <stdexcept>

namespace zeph {

AreaMembersBloc::Polling AreaMembersBloc::applicationPolling(MemberPanelFlag *panel)
{
    QPointer<MemberPanelFlag> flag(panel);
    return Polling{
        .windowMinimized = [] { return AppWindowService::instance().isMinimized(); },
        .panelShown = [flag, any = panel != nullptr] { return !any || (flag && flag->shown()); },
        .onAreaPage = [] { return NavService::instance().isAreaDetail(); },
    };
}

AreaMembersBloc::AreaMembersBloc(QString areaId, ImRepository &repository, AreaMemberDataProvider &members,
                                 Polling polling, QObject *parent)
    : AreaMembersBloc(std::move(areaId), repository,
                      [&members](QString area, QList<int> pages) {
                          return members.getAreaMembers(std::move(area), std::move(pages));
                      },
                      std::move(polling), parent)
{
}

AreaMembersBloc::AreaMembersBloc(QString areaId, ImRepository &repository, Fetch fetch, Polling polling, QObject *parent)
    : Bloc(AreaMemberState{.areaId = std::move(areaId)}, parent)
    , m_repository(repository)
    , m_fetch(std::move(fetch))
    , m_polling(std::move(polling))
{
    on<AreaMemberInitial>(&AreaMembersBloc::onInitial);
    on<AreaMemberStartPolling>(&AreaMembersBloc::onStartPolling);
    on<AreaMemberStopPolling>(&AreaMembersBloc::onStopPolling);
    // One at a time: a scroll that comes while a refresh runs waits, and the newest answer wins.
    on<AreaMemberListFetching>(&AreaMembersBloc::onFetching, bloc::Policy::sequential());
    on<AreaMemberScrollMappingPage>(&AreaMembersBloc::onScrollMapping, bloc::Policy::sequential());
}

AreaMembersBloc::~AreaMembersBloc()
{
    stopTimer();
    QObject::disconnect(m_areaEvents);
}

void AreaMembersBloc::cancelRunning()
{
    stopTimer();
    QObject::disconnect(m_areaEvents);
    Bloc::cancelRunning();
}

void AreaMembersBloc::closeHolder()
{
    if (!isClosed()) {
        close();
    }
}

void AreaMembersBloc::fetchMembersAgain()
{
    if (!isClosed()) {
        add(AreaMemberListFetching{{}, false});
    }
}

void AreaMembersBloc::start()
{
    if (!isClosed()) {
        add(AreaMemberInitial{});
        add(AreaMemberStartPolling{});
    }
}

bool AreaMembersBloc::isPolling() const
{
    return m_timer && m_timer->isActive();
}

void AreaMembersBloc::stopTimer()
{
    delete m_timer;
}

void AreaMembersBloc::onInitial(AreaMemberInitial, Emitter)
{
    QObject::disconnect(m_areaEvents);
    m_areaEvents = m_repository.areaEvent(this, [this](const SocketPayload &payload) {
        const auto *changed = dynamic_cast<const StAreaPrivilegeChanged *>(payload.get());
        if (changed != nullptr && changed->area == state().areaId && !isClosed()) {
            add(AreaMemberListFetching{{}, false});
        }
    });
}

void AreaMembersBloc::onStartPolling(AreaMemberStartPolling, Emitter)
{
    stopTimer();
    auto *timer = new QTimer(this);
    timer->setInterval(timing::scaled(kPollPeriod));
    QObject::connect(timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer = timer;
    timer->start();
}

void AreaMembersBloc::onStopPolling(AreaMemberStopPolling, Emitter)
{
    stopTimer();
}

void AreaMembersBloc::tick()
{
    if (isClosed()) {
        return;
    }
    try {
        if (m_polling.panelShown && !m_polling.panelShown()) {
            return;
        }
        if (m_polling.windowMinimized && m_polling.windowMinimized()) {
            return;
        }
    } catch (...) {
        // A failed check does not stop the refresh.
        ErrorService::errorOnce(QStringLiteral("AreaMemberStartPolling"), std::current_exception());
    }
    const bool gapPassed = !m_lastFetch.isValid()
        || std::chrono::milliseconds(m_lastFetch.elapsed()) >= timing::scaled(kMinimumFetchGap);
    if (gapPassed && (!m_polling.onAreaPage || m_polling.onAreaPage())) {
        add(AreaMemberListFetching{{}, false});
    }
}

QCoro::Task<> AreaMembersBloc::onFetching(AreaMemberListFetching event, Emitter out)
{
    const QList<int> pages = event.usePages ? event.pages : state().pages;
    const QString areaId = state().areaId;
    auto fetch = m_fetch(areaId, pages);
    const std::optional<AreaMemberListData> answer = co_await std::move(fetch);
    if (out.isDone() || !answer) {
        co_return;
    }
    m_lastFetch.start();
    AreaMemberState next = state();
    next.members = answer->members;
    next.userCount = memberCountNotBelowZero(answer->userCount);
    next.offlineCount = memberCountNotBelowZero(answer->offlineCount);
    next.onlineCount = memberCountNotBelowZero(answer->onlineCount);
    next.pages = pages;
    out(std::move(next));
}

void AreaMembersBloc::onScrollMapping(AreaMemberScrollMappingPage event, Emitter)
{
    add(AreaMemberListFetching{event.pages, true});
}

void installAreaMembersFactory(SessionContext session, MemberPanelFlag *panel)
{
    QPointer<MemberPanelFlag> flag(panel);
    AreaBlocCache::instance().setMembersFactory([session, flag, any = panel != nullptr](const QString &areaId) {
        MemberPanelFlag *current = flag.data();
        AreaMembersBloc::Polling polling = AreaMembersBloc::applicationPolling(current);
        if (any && current == nullptr) {
            // The flag went with its owner: nothing is shown any more.
            polling.panelShown = [] { return false; };
        }
        return std::make_shared<AreaMembersBloc>(areaId, session.repository(), session.areaMembers(), std::move(polling));
    });
}

} // namespace zeph
