#include "logic/bloc/nav/nav_bloc.h"

#include "data/data/area/area_data_provider.h"
#include "data/data/tracking/tracking_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "data/socket/st_area_payloads.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/nav/nav_service.h"

#include <QDateTime>
#include <QPointer>

namespace zeph {

NavBloc::NavBloc(SessionContext session, QObject *parent, Dependencies dependencies)
    : Bloc(NavState{}, parent)
    , m_session(session)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.recoverArea) {
        m_dependencies.recoverArea = [areas = &session.areas()](QString areaId) { return areas->recover(std::move(areaId)); };
    }
    if (!m_dependencies.trackAreaActive) {
        m_dependencies.trackAreaActive = [tracking = &session.tracking()](const QString &left, const QString &entered) {
            tracking->areaActiveTrack(left, entered);
        };
    }
    if (!m_dependencies.nowMs) {
        m_dependencies.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
    on<NavChanged>(&NavBloc::onChanged);
    on<NavInitial>(&NavBloc::onInitial);
    on<NavBack>(&NavBloc::onBack);
    on<NavChangeLock>(&NavBloc::onChangeLock);
    on<NavChangeLockResultAndShake>(&NavBloc::onChangeLockResultAndShake);
    on<NavChangedForce>(&NavBloc::onChangedForce);
    on<NavChangedWindow>(&NavBloc::onChangedWindow);
}

void NavBloc::onInitial(NavInitial, Emitter)
{
    NavService::instance().reset();
    registerEvents();
}

void NavBloc::registerEvents()
{
    if (m_registered) {
        return;
    }
    m_registered = true;
    ImRepository &repository = m_session.repository();
    addSubscription(repository.areaEvent(this, [this](const SocketPayload &payload) { onAreaEvent(payload); }));
    addSubscription(repository.networkStateChanged(this, [this](const NetworkChangedEvent &event) {
        if (event.status) {
            onConnectionRestored();
        }
    }));
}

void NavBloc::onChanged(NavChanged event, Emitter out)
{
    const NavState &current = state();
    if (current.isLock) {
        add(NavChangeLockResultAndShake{kLockWarning});
        return;
    }
    // Leaving a settings page returns to what was shown before the settings were opened,
    // however many settings pages were visited.
    NavState next;
    next.route = event.route;
    next.previousRoute = current.isSetting() ? current.previousRoute : current.route;
    out(next);
    // The mirror is reset at start while the state keeps its initial route, so a first move to
    // that same route changes no state; the mirror must still learn it.
    NavService::instance().setRoutePath(state().route);
    ToastService::setDiscoveryPage(event.route.startsWith(NavRoutes::discovery));
}

QCoro::Task<> NavBloc::onBack(NavBack, Emitter out)
{
    if (m_recover) {
        m_recover = false;
        const QString areaId = NavRoutes::areaIdOf(state().previousRoute);
        if (!areaId.isEmpty()) {
            auto recovering = m_dependencies.recoverArea(areaId);
            const bool recovered = co_await std::move(recovering);
            if (out.isDone()) {
                co_return;
            }
            if (!recovered) {
                add(NavChanged{NavRoutes::discovery});
                co_return;
            }
        }
    }
    add(NavChanged{state().previousRoute});
}

void NavBloc::onChangeLock(NavChangeLock event, Emitter out)
{
    NavState next = state();
    next.isLock = event.lock;
    next.lockResult.clear();
    next.isVoiceFloatingWindow = false;
    out(next);
}

void NavBloc::onChangeLockResultAndShake(NavChangeLockResultAndShake, Emitter out)
{
    NavState next = state();
    next.lockResult = kLockWarning;
    // Strictly later than the last shake, so that two refusals within one millisecond still
    // shake twice.
    m_lastShakeTime = std::max(m_dependencies.nowMs(), m_lastShakeTime + 1);
    next.shakeTime = m_lastShakeTime;
    out(next);
}

void NavBloc::onChangedForce(NavChangedForce event, Emitter out)
{
    NavState next = state();
    next.isLock = false;
    out(next);
    std::visit([this](auto wrapped) { add(std::move(wrapped)); }, event.event);
}

void NavBloc::onChangedWindow(NavChangedWindow event, Emitter out)
{
    NavState next = state();
    next.isVoiceFloatingWindow = event.floating;
    out(next);
}

void NavBloc::onAreaEvent(const SocketPayload &payload)
{
    if (!payload || isClosed()) {
        return;
    }
    const NavState &current = state();
    const QString routeAreaId = current.nowAreaId();
    if (const auto *deleted = dynamic_cast<const StAreaChannelDeleted *>(payload.get())) {
        if (current.isChannelSetting() && !deleted->channel.isEmpty()
            && NavRoutes::channelIdOf(current.route) == deleted->channel) {
            ToastService::info(kChannelDeletedToast);
            add(NavChangedForce{NavBack{}});
        }
    } else if (const auto *kicked = dynamic_cast<const StAreaPersonKickOut *>(payload.get())) {
        if (current.isArea() && !kicked->area.isEmpty() && routeAreaId == kicked->area) {
            ToastService::info(kKickedOutToast);
            add(NavChangedForce{NavChanged{NavRoutes::discovery}});
        }
    } else if (const auto *removed = dynamic_cast<const StAreaDeleted *>(payload.get())) {
        if (current.isArea() && !removed->area.isEmpty() && routeAreaId == removed->area) {
            add(NavChangedForce{NavChanged{NavRoutes::discovery}});
        }
    }
}

QCoro::Task<> NavBloc::onConnectionRestored()
{
    const QString areaId = state().nowAreaId();
    if (areaId.isEmpty()) {
        m_recover = true;
        co_return;
    }
    QPointer<NavBloc> self = this;
    auto recovering = m_dependencies.recoverArea(areaId);
    const bool recovered = co_await std::move(recovering);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (!recovered) {
        self->add(NavChanged{NavRoutes::discovery});
    }
}

void NavBloc::onChange(const NavState &current, const NavState & /*next*/)
{
    m_previousAreaId = current.nowAreaId();
}

void NavBloc::afterChange(const NavState &state)
{
    const QString areaId = state.nowAreaId();
    if (areaId != m_previousAreaId) {
        m_dependencies.trackAreaActive(m_previousAreaId, areaId);
    }
    NavService::instance().setRoutePath(state.route);
    NavService::instance().setVoiceFloatingWindow(state.isVoiceFloatingWindow);
}

void NavBloc::cancelRunning()
{
    unregisterEvents();
    Bloc::cancelRunning();
}

} // namespace zeph
