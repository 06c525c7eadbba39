#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/discover/discover_event.h"
#include "logic/bloc/discover/discover_state.h"

#include <qcoro/qcorotask.h>

#include <chrono>

class QTimer;

namespace zeph {

class AuthDataProvider;

/// What the discovery page shows: banners, the recommended and public areas and area searches,
/// all fetched through the discovery endpoints (none of which toasts). The search field's text is
/// searched once it has stayed the same for `kSearchDelay`; only the latest search's answer is
/// shown. Entering and joining an area goes to `MyAreasBloc`, not here.
class DiscoverBloc final : public bloc::Bloc<DiscoverEvent, DiscoverState> {
public:
    static constexpr std::chrono::milliseconds kSearchDelay{300};

    /// `identity`: the signed-in user the requests are made as.
    explicit DiscoverBloc(AuthDataProvider &identity, QObject *parent = nullptr);

    /// Stops a pending search, then closes the holder.
    void close();
    /// A search is waiting for its pause to end.
    [[nodiscard]] bool isSearchPending() const;

private:
    void onInitialize(DiscoverEventInitialize event, Emitter out);
    QCoro::Task<> onBannerFetch(DiscoverEventListBannerFetch event, Emitter out);
    QCoro::Task<> onAllListFetch(DiscoverEventAllListFetch event, Emitter out);
    void onSearchList(DiscoverEventSearchList event, Emitter out);
    QCoro::Task<> onSearchAction(DiscoverEventOnSearchAction event, Emitter out);
    void onFocus(DiscoverEventOnFocus event, Emitter out);
    void onQuitArea(DiscoverEventQuitArea event, Emitter out);

    AuthDataProvider *m_identity;
    QTimer *m_searchTimer;
    QString m_pendingKeyword;
    // Counts the searches started: an answer to any but the latest is dropped.
    quint64 m_searches = 0;
};

} // namespace zeph
