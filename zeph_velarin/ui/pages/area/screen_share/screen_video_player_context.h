#pragma once

#include "ui/pages/area/screen_share/share_screen_action_mixin.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class AppWindowService;
class ScreenShareBloc;
class Store;
class UserSource;
class VoiceChannelDetailBloc;

/// What every part of the share viewer reads and drives. `share` and `detail` are required; an
/// empty member takes the application's (the signed-in user, the window, the user cache, the
/// profile service for pids, the signed-in user's store) through `withDefaults`.
struct ScreenVideoPlayerContext {
    QPointer<ScreenShareBloc> share;
    QPointer<VoiceChannelDetailBloc> detail;
    /// The settings icon's dialogs (picker, trial, purchase); `holders.share` is set from `share`.
    ShareScreenActionMixin::Holders holders;
    std::function<QString()> selfUid;
    AppWindowService *window = nullptr;
    UserSource *users = nullptr;
    /// A user's pid (their engine uid in the share channel), `isSelf` for the signed-in user;
    /// -1 when it cannot be had.
    std::function<QCoro::Task<qint64>(QString uid, bool isSelf)> userPid;
    /// Where the watcher's mute is kept.
    Store *volumeStore = nullptr;
    /// The switches read from the environment by default.
    std::function<bool()> disableBorder;
    std::function<bool()> disableSavePerformance;

    [[nodiscard]] ScreenVideoPlayerContext withDefaults() const;
    [[nodiscard]] bool isSelf(const QString &uid) const { return !uid.isEmpty() && selfUid && uid == selfUid(); }
};

} // namespace zeph
