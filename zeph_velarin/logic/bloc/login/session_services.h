#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// What the session needs of the real-time engines: `RtcServiceSession` over the engines, or
/// the no-op `NoRtcSession`.
class RtcSession {
public:
    virtual ~RtcSession() = default;
    virtual QCoro::Task<> init() = 0;
    virtual void setCurrentUid(const QString &uid) = 0;
    virtual QCoro::Task<> login(QString signature, QString uid) = 0;
    /// Both engines forget uid and signature.
    virtual void logout() = 0;
    virtual void dispose() = 0;
};

/// What the session needs of screen sharing: `ScreenShareServiceSession` over the share service,
/// or the no-op `NoScreenShareSession`.
class ScreenShareSession {
public:
    virtual ~ScreenShareSession() = default;
    virtual void init() = 0;
    virtual void dispose(const QString &areaId, const QString &channelId) = 0;
};

class NoRtcSession final : public RtcSession {
public:
    QCoro::Task<> init() override { co_return; }
    void setCurrentUid(const QString &) override {}
    QCoro::Task<> login(QString, QString) override { co_return; }
    void logout() override {}
    void dispose() override {}
};

class NoScreenShareSession final : public ScreenShareSession {
public:
    void init() override {}
    void dispose(const QString &, const QString &) override {}
};

/// The steps of the session that belong to the window, the router and the area state; the
/// application connects them at start, each may stay empty.
struct SessionHooks {
    /// The window service loads this user's window settings (started, not awaited).
    std::function<void()> loadUserSetting;
    /// The window service closes or restarts the application (eject notice with kill/restart).
    std::function<void()> closeApplication;
    std::function<void()> restartApplication;
    /// A maximized window is restored before the login window returns.
    std::function<QCoro::Task<>()> whenMaxRestore;
    /// The per-area state holders are dropped (device-check ejection, confirmed sign-out).
    std::function<void()> cleanAreaBlocCache;
    /// The eject notice: the area-members holder of the cache closes and the cache clears.
    std::function<void()> closeAreaMembers;
    /// The web-view runner service exists (started at the end of the session start).
    std::function<void()> ensureWebView;
    /// Test-only: each step of the session start and end, by name, as it runs.
    std::function<void(const QString &step)> onStep;
};

} // namespace zeph
