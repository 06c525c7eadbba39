#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/area_cache/cached_area_bloc.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zeph {

/// The application's area state holders by area id, the one of the area on screen and the
/// member-list holder of that area. Holders are shared: the area on screen stays valid after
/// the cache lets go of it. UI thread only.
class AreaBlocCache final : public QObject {
    Q_OBJECT

public:
    using AreaBlocPtr = std::shared_ptr<CachedAreaBloc>;
    using MembersBlocPtr = std::shared_ptr<CachedAreaMembersBloc>;

    [[nodiscard]] static AreaBlocCache &instance();

    /// The cached holder of the area, or null.
    [[nodiscard]] AreaBlocPtr find(const QString &areaId) const;
    /// The cached holder of the area, made with `create` and cached when there is none (a null
    /// result is not cached).
    AreaBlocPtr obtain(const QString &areaId, const std::function<AreaBlocPtr()> &create);
    /// Caches `bloc` under its area id, replacing (not closing) an earlier one.
    void insert(AreaBlocPtr bloc);
    /// Takes the area's holder out of the cache without closing it.
    AreaBlocPtr take(const QString &areaId);
    [[nodiscard]] QStringList areaIds() const { return m_blocs.keys(); }
    [[nodiscard]] qsizetype size() const { return m_blocs.size(); }

    /// The holder of the area on screen (kept through `cleanAreaBlocCache`).
    [[nodiscard]] AreaBlocPtr currentAreaBloc() const { return m_current; }
    void setCurrentAreaBloc(AreaBlocPtr bloc);

    [[nodiscard]] MembersBlocPtr areaMembersBloc() const { return m_members; }
    /// Replaces the member-list holder; the earlier one is not closed here.
    void setAreaMembersBloc(MembersBlocPtr bloc);

    /// At the end of a session: every cached holder has its subscriptions cancelled, its timers
    /// stopped and is closed; the cache is emptied; the member-list holder is closed and
    /// forgotten.
    void cleanAreaBlocCache();
    /// An info record under "log.cache.bloc".
    static void log(const QString &text);

    /// Test-only: forgets everything without closing, the session and the factories included.
    void resetForTest();

    /// The session the cache reads the current voice channel and the cached details through, and
    /// builds the application's `AreaBloc`s with (it sets the area factory; one set later replaces
    /// it). Without a session, no holder is built unless a factory is set, and no voice channel is
    /// rejoined or counted as current.
    void useSession(SessionContext session);

    /// How holders are built; none of either until set (`useSession` sets the area factory).
    using AreaFactory = std::function<AreaBlocPtr(const QString &areaId)>;
    using MembersFactory = std::function<MembersBlocPtr(const QString &areaId)>;
    void setAreaFactory(AreaFactory factory) { m_areaFactory = std::move(factory); }
    void setMembersFactory(MembersFactory factory) { m_membersFactory = std::move(factory); }

    /// The holder of the area shown in the main window (alias of the current holder).
    [[nodiscard]] AreaBlocPtr mainAreaBloc() const { return m_current; }
    /// The cached holder of the area, or null.
    [[nodiscard]] AreaBlocPtr getAreaBlocCacheWithAreaId(const QString &areaId) const { return find(areaId); }
    /// Makes the area the shown one: its holder (built, or reused and refreshed with its last
    /// text channel selected again), its member-list holder, and the remembered voice channel
    /// rejoined after 0, 500 or 1000 ms depending on what is cached.
    std::pair<AreaBlocPtr, MembersBlocPtr> activateMainAreaBloc(const QString &areaId);
    /// The holder of the current voice channel's area, built when missing, kept active.
    AreaBlocPtr activateMixerAreaBloc(const QString &areaId);
    /// Only the shown area's holder and the current voice area's holder run their timers.
    void openOrCloseTimer();

Q_SIGNALS:
    void currentAreaBlocChanged();

private:
    AreaBlocCache();
    AreaBlocPtr build(const QString &areaId);
    QHash<QString, AreaBlocPtr> m_blocs;
    // Insertion order, which the timer pass walks.
    QStringList m_order;
    AreaFactory m_areaFactory;
    MembersFactory m_membersFactory;
    std::optional<SessionContext> m_session;
    AreaBlocPtr m_current;
    MembersBlocPtr m_members;
};

} // namespace zeph
