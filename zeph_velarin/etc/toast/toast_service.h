#pragma once

#include "etc/toast/toast_presenter.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>

namespace zeph {

/// The one way the client shows toasts: decides whether one may appear, where, for how long
/// and whether it replaces the others. Toasts never queue: one that may not appear is dropped.
class ToastService {
public:
    /// The presenter of the main window (not owned; null removes it).
    static void setPresenter(ToastPresenter *presenter);

    static void setAppStarted(bool started);
    static void setInVoiceChannel(bool inVoice);
    static void setDiscoveryPage(bool onDiscovery);
    /// Whether the window is the floating voice window now.
    static void setFloatingWindowQuery(std::function<bool()> isFloating);

    /// True before the root view exists and while the floating voice window is shown.
    [[nodiscard]] static bool disabled();
    /// 174 on the discovery page in a voice channel, 146 on the discovery page, else 8.
    [[nodiscard]] static int rightInset();

    static void info(const QString &text);
    static void success(const QString &text);
    static void error(const QString &text);
    /// Developer toasts: only with `ZEPH_DEV_DEBUG_TOAST`; they leave other toasts in place.
    static void debug(const QString &text);
    static void debugError(const QString &text);
    static void debugSuccess(const QString &text);
    static void socketDebug(const QString &text);
    /// The small hint "双击进入语音频道" with its top-left corner at `point` of the window.
    static void positionToast(const QPoint &point);
    /// Message counters (callers check `ZEPH_DEV_ENABLED_IM_TOAST`).
    static void sendCountTest(const QString &key);
    static void receiveCountTest(const QString &key, const QString &messageId);

    /// Test-only: flags, counters and presenter cleared.
    static void resetForTest();

private:
    static void show(const QString &kind, ToastRequest request, bool needsText = true);
    static void showCounters(const QString &key);
};

} // namespace zeph
