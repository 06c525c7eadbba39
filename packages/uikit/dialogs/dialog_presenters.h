#pragma once

#include "uikit/dialogs/dialog_route.h"
#include "app_theme/app_colors.h"

#include <QColor>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace ui {

class ReachabilitySource;

/// Builds a page's view; the view may close its route with `DialogRoute::pop(value)`.
using PageBuilder = std::function<QWidget *(DialogRoute &route)>;

/// Every presenter completes when its surface closes, with the value it was closed with, or none
/// when it closed without one or showed nothing (while the window is the floating voice window).

/// The builder's view centred over the window dimmed 60 %, with the full app bar on top.
/// A tap on the dimmed layer closes it when `barrierDismissible`, and then cleans the image cache
/// when `forceCleanImageCache`.
QCoro::Task<std::optional<QVariant>> showAppDialog(QWidget *context, PageBuilder builder, bool forceCleanImageCache,
                                                   bool barrierDismissible = true);

struct BasicDialogOptions {
    QColor backgroundColor = QColor::fromRgba(app_theme::AppColors::panel);
    bool barrierDismissible = true;
    bool forceCleanImageCache = false;
    std::optional<int> height;
    std::optional<int> width;
};

/// A `BasicDialog` holding the builder's view, through `showAppDialog`.
QCoro::Task<std::optional<QVariant>> showBasicDialog(QWidget *context, PageBuilder builder,
                                                     BasicDialogOptions options = {});

/// The builder's view 162 px from the window's left and 70 px from its top, no dimming; a tap
/// outside closes it.
QCoro::Task<std::optional<QVariant>> showPositionedDialog(QWidget *context, PageBuilder builder,
                                                          std::optional<int> rightInset = {});

/// The builder's view over the whole window with the full app bar; only the page closes it.
QCoro::Task<std::optional<QVariant>> showFullWindowDialog(QWidget *context, PageBuilder builder);

/// An empty mask that takes every click but the app bar's for 300 ms, then closes itself.
QCoro::Task<std::optional<QVariant>> showTimeoutMask(QWidget *context);

/// The network-lost dialog (548 x 296), one at a time; it closes once `reachability` reports the
/// network back (at the latest at the next 5-second check). A request while one is open returns
/// at once.
QCoro::Task<std::optional<QVariant>> showNetworkLostMask(QWidget *context, ReachabilitySource &reachability);

/// The synchronous halves of the presenters: they open the surface and return its route (none
/// while the window is the floating voice window). Coroutines await `DialogRoute::closed`
/// directly instead of awaiting nested presenters.
[[nodiscard]] DialogRoute *openAppDialog(QWidget *context, const PageBuilder &builder, bool forceCleanImageCache,
                                         bool barrierDismissible = true);
[[nodiscard]] DialogRoute *openBasicDialog(QWidget *context, const PageBuilder &builder,
                                           const BasicDialogOptions &options = {});
[[nodiscard]] DialogRoute *openFullWindowDialog(QWidget *context, const PageBuilder &builder);
/// Completes when `route` closes (at once with none for a null route).
QCoro::Task<std::optional<QVariant>> awaitRoute(DialogRoute *route);

/// Whether a network-lost mask is open now.
[[nodiscard]] bool isNetworkLostMaskOpen();

} // namespace ui
