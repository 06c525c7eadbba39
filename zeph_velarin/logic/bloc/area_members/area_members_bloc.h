#pragma once

#include "bloc/bloc.h"
#include "data/data/area/area_member_data_provider.h"
#include "data/data/session_context.h"
#include "logic/bloc/area_cache/cached_area_bloc.h"
#include "logic/bloc/area_members/area_member_event.h"
#include "logic/bloc/area_members/area_member_state.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace zeph {

class ImRepository;
class MemberPanelFlag;

/// The member panel's list of the area on screen: loads the pages the list shows, refreshes
/// them every 5 s while the panel can be seen, and at once when the area's privileges change.
/// One at a time, made and closed by the area cache.
class AreaMembersBloc final : public bloc::Bloc<AreaMemberEvent, AreaMemberState>, public CachedAreaMembersBloc {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{5000};
    /// A tick fetches only this long after the last successful fetch.
    static constexpr std::chrono::milliseconds kMinimumFetchGap{2000};

    using Fetch = std::function<QCoro::Task<std::optional<AreaMemberListData>>(QString areaId, QList<int> pages)>;

    /// What a refresh tick asks before it fetches. A check that throws is reported once and
    /// counts as passed.
    struct Polling {
        std::function<bool()> windowMinimized;
        std::function<bool()> panelShown;
        std::function<bool()> onAreaPage;
    };

    /// The process's window and route, and the panel flag `panel` (none: shown).
    [[nodiscard]] static Polling applicationPolling(MemberPanelFlag *panel);

    AreaMembersBloc(QString areaId, ImRepository &repository, AreaMemberDataProvider &members, Polling polling,
                    QObject *parent = nullptr);
    /// `fetch` replaces the provider's page request (benchmarks count requests through it).
    AreaMembersBloc(QString areaId, ImRepository &repository, Fetch fetch, Polling polling, QObject *parent = nullptr);
    ~AreaMembersBloc() override;

    // CachedAreaMembersBloc
    [[nodiscard]] QString areaId() const override { return state().areaId; }
    /// Stops the timer, cancels the subscriptions, then closes.
    void closeHolder() override;
    void fetchMembersAgain() override;
    void start() override;

    [[nodiscard]] bool isPolling() const;
    /// Runs one refresh tick now, as the timer would.
    void tick();

protected:
    void cancelRunning() override;

private:
    void onInitial(AreaMemberInitial event, Emitter out);
    void onStartPolling(AreaMemberStartPolling event, Emitter out);
    void onStopPolling(AreaMemberStopPolling event, Emitter out);
    QCoro::Task<> onFetching(AreaMemberListFetching event, Emitter out);
    void onScrollMapping(AreaMemberScrollMappingPage event, Emitter out);
    void stopTimer();

    ImRepository &m_repository;
    Fetch m_fetch;
    Polling m_polling;
    QPointer<QTimer> m_timer;
    QMetaObject::Connection m_areaEvents;
    // Invalid until the first successful fetch.
    QElapsedTimer m_lastFetch;
};

/// Sets the area cache's member-list factory: holders of `session`'s areas that poll while
/// `panel` shows the panel.
void installAreaMembersFactory(SessionContext session, MemberPanelFlag *panel);

} // namespace zeph
