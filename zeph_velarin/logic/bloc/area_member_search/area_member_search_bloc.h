#pragma once

#include "bloc/bloc.h"
#include "data/data/area/area_member_data_provider.h"
#include "logic/bloc/area_member_search/area_member_search_state.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace zeph {

/// Searches the area's members by name on the server, 300 ms after the keyword stops
/// changing, in the same pages of 50 as the full list.
class AreaMemberSearchBloc final : public bloc::Bloc<AreaMemberSearchEvent, AreaMemberSearchState> {
public:
    static constexpr std::chrono::milliseconds kDebounce{300};

    using Search = std::function<QCoro::Task<std::optional<AreaMemberListData>>(QString areaId, QList<int> pages,
                                                                                QString keyword)>;

    AreaMemberSearchBloc(QString areaId, AreaMemberDataProvider &members, QObject *parent = nullptr);
    /// `search` replaces the provider's request (benchmarks).
    AreaMemberSearchBloc(QString areaId, Search search, QObject *parent = nullptr);
    ~AreaMemberSearchBloc() override;

    /// Whether a keyword waits for its search.
    [[nodiscard]] bool isDebouncing() const;
    /// Searches started so far.
    [[nodiscard]] int searchesStarted() const { return m_searches; }

protected:
    void cancelRunning() override;

private:
    void onKeyword(AreaMemberSearchKeywordChanged event, Emitter out);
    QCoro::Task<> onSubmit(AreaMemberSearchSubmit event, Emitter out);
    void onAreaId(AreaMemberSearchChangeAreaId event, Emitter out);
    void onBarActive(AreaSearchBarActive event, Emitter out);
    void onScrollMapping(AreaSearchScrollMappingPage event, Emitter out);

    Search m_search;
    QPointer<QTimer> m_debounce;
    int m_searches = 0;
    // The keyword whose results show and the pages they came from: a list reporting the pages
    // it already shows sends nothing.
    std::optional<std::pair<QString, QList<int>>> m_shown;
};

} // namespace zeph
