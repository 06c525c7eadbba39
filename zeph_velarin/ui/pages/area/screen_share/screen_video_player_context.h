#pragma once

#include "ui/pages/area/screen_share/share_screen_action_mixin.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class AppWindowService;
class ScreenShareBloc;
class SessionContext;
class Store;
class ImageSource;
class UserSource;
class VoiceChannelDetailBloc;

/// What every part of the share viewer reads and drives. `share` and `detail` are required; the
/// session's identity gives `selfUid` and `userPid`, and the builder's sources `users` and
/// `images` (`forSession`); other empty members take the application's (the window, the
/// signed-in user's store, the switches) through `withDefaults`.
struct ScreenVideoPlayerContext {
    QPointer<ScreenShareBloc> share;
    QPointer<VoiceChannelDetailBloc> detail;
    /// The settings icon's dialogs (picker, trial, purchase); `holders.share` is set from `share`.
    ShareScreenActionMixin::Holders holders;
    std::function<QString()> selfUid;
    AppWindowService *window = nullptr;
    UserSource *users = nullptr;
    ImageSource *images = nullptr;
    /// A user's pid (their engine uid in the share channel), `isSelf` for the signed-in user;
    /// -1 when it cannot be had.
    std::function<QCoro::Task<qint64>(QString uid, bool isSelf)> userPid;
    /// Where the watcher's mute is kept.
    Store *volumeStore = nullptr;
    /// The switches read from the environment by default.
    std::function<bool()> disableBorder;
    std::function<bool()> disableSavePerformance;

    /// The signed-in user and the pids of the session's identity (profiles over REST), showing
    /// people and pictures from `users` and `images`.
    [[nodiscard]] static ScreenVideoPlayerContext forSession(const SessionContext &session, UserSource &users, ImageSource &images);
    [[nodiscard]] ScreenVideoPlayerContext withDefaults() const;
    [[nodiscard]] bool isSelf(const QString &uid) const { return !uid.isEmpty() && selfUid && uid == selfUid(); }
};

} // namespace zeph
