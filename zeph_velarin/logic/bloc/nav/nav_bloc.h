#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/sdk/repository/im_event_streams.h"
#include "logic/bloc/nav/nav_state.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <variant>

namespace zeph {

struct NavInitial {};
struct NavChanged {
    QString route;
};
struct NavBack {};
struct NavChangeLock {
    bool lock = false;
};
/// The warning shown at the locked page; the handler always uses the fixed text.
struct NavChangeLockResultAndShake {
    QString text;
};
/// A navigation that must happen even while the lock is on (a deleted channel or area, a
/// kick-out): the lock is lifted first.
struct NavChangedForce {
    std::variant<NavChanged, NavBack> event;
};
struct NavChangedWindow {
    bool floating = false;
};
using NavEvent = std::variant<NavInitial, NavChanged, NavBack, NavChangeLock, NavChangeLockResultAndShake, NavChangedForce,
                              NavChangedWindow>;

/// The in-window route of the signed-in main window: route changes, the way back past settings
/// pages, the unsaved-changes lock with its warning and shake, the floating-window flag, and the
/// forced moves that pushed area events and a restored connection cause. Every change is
/// mirrored to `NavService` and reported to the area-activity tracking.
class NavBloc final : public bloc::Bloc<NavEvent, NavState>, public BlocStreamMixin {
public:
    static inline const QString kLockWarning = QStringLiteral("注意！你尚未保存更改！");
    static inline const QString kChannelDeletedToast = QStringLiteral("频道已被删除");
    static inline const QString kKickedOutToast = QStringLiteral("你已被限制访问该域");

    /// What the holder calls outside itself; each defaults to the session's provider.
    struct Dependencies {
        /// Re-enters an area; false when the user may no longer be there.
        std::function<QCoro::Task<bool>(QString areaId)> recoverArea;
        /// Reports leaving one area and entering another (either may be empty).
        std::function<void(const QString &leftAreaId, const QString &enteredAreaId)> trackAreaActive;
        /// Milliseconds since the epoch.
        std::function<qint64()> nowMs;
    };

    /// `session`: the repository whose pushed area events and connection changes move the route,
    /// and the providers the dependencies default to.
    explicit NavBloc(SessionContext session, QObject *parent = nullptr, Dependencies dependencies = {});

    /// Whether the next `NavBack` first recovers the area it returns to.
    [[nodiscard]] bool recoveryPending() const { return m_recover; }

protected:
    void onChange(const NavState &current, const NavState &next) override;
    void afterChange(const NavState &state) override;
    void cancelRunning() override;

private:
    void onInitial(NavInitial event, Emitter out);
    void onChanged(NavChanged event, Emitter out);
    QCoro::Task<> onBack(NavBack event, Emitter out);
    void onChangeLock(NavChangeLock event, Emitter out);
    void onChangeLockResultAndShake(NavChangeLockResultAndShake event, Emitter out);
    void onChangedForce(NavChangedForce event, Emitter out);
    void onChangedWindow(NavChangedWindow event, Emitter out);

    void registerEvents();
    void onAreaEvent(const SocketPayload &payload);
    QCoro::Task<> onConnectionRestored();

    SessionContext m_session;
    Dependencies m_dependencies;
    bool m_recover = false;
    bool m_registered = false;
    qint64 m_lastShakeTime = 0;
    QString m_previousAreaId;
};

} // namespace zeph
