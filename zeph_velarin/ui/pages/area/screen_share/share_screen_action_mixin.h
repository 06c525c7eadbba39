#pragma once

#include "ui/pages/area/screen_share/screen_share_back_type.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace zeph {

class CurrentUserSource;
class LocalAccompanimentHolder;
class MainBlocsProvider;
class ScreenShareBloc;
class ScreenSharePurchaseBloc;

/// Opens the share dialogs for whoever holds it (the share-button listener, the trial dialog):
/// the picker and the trial dialog, each closed whenever the share holder raises its close
/// counter (leaving the voice channel, a takeover, a capture failure, the upgrade button).
class ShareScreenActionMixin {
public:
    static constexpr std::chrono::milliseconds kPickerAfterClaim{100};

    /// The holders and actions the dialogs talk to; an empty one turns its part off.
    struct Holders {
        QPointer<ScreenShareBloc> share;
        QPointer<LocalAccompanimentHolder> accompaniment;
        /// The plan purchase; without it the upgrade only closes the picker.
        std::function<void()> openPurchase;
        /// The purchase holder and the user its dialog names: with them the listener places
        /// the purchase dialogs' anchors around its button.
        QPointer<ScreenSharePurchaseBloc> purchase;
        QPointer<CurrentUserSource> user;
        /// The invitation rewards page.
        std::function<void()> openInvitation;
    };

    /// The main tree's holders.
    [[nodiscard]] static Holders holdersOf(MainBlocsProvider *provider);

    /// Resets the sound option, lists the sources, reloads the plans, shows the window tab, then
    /// opens the picker over `context`'s window; completes when it closes, with its result.
    static QCoro::Task<std::optional<ScreenShareBackType>> showScreenShareDialog(Holders holders, QPointer<QWidget> context);
    /// Opens the trial dialog; "立即使用" closes it and, a moment later, opens the picker (whose
    /// invitation link opens the rewards page). Completes when the trial dialog closes.
    static QCoro::Task<> showClaimScreenShareProDialog(Holders holders, QPointer<QWidget> context);
};

} // namespace zeph
