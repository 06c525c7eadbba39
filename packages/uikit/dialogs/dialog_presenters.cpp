#include "uikit/dialogs/dialog_presenters.h"

#include "app_theme/input_theme_in_dialog_theme_provider.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/dialogs/dialog_services.h"
#include "uikit/dialogs/network_lost_dialog_wrapper.h"
#include "app_theme/app_colors.h"

#include <QPointer>

#include <qcoro/qcorosignal.h>
#include <QTimer>

using app_theme::AppColors;

namespace ui {

namespace {

bool floatingWindow()
{
    const auto &check = DialogServices::instance().isVoiceFloatingWindow;
    return check && check();
}

bool &networkLostMaskOpen()
{
    static bool open = false;
    return open;
}

} // namespace

DialogRoute *openAppDialog(QWidget *context, const PageBuilder &builder, bool forceCleanImageCache,
                           bool barrierDismissible)
{
    if (floatingWindow() || !context) {
        return nullptr;
    }
    DialogRoute *route = DialogRoute::open(context, [&](DialogRoute &opening) {
        app_theme::InputThemeInDialogThemeProvider::apply(&opening);
        opening.setEscapeDismisses(barrierDismissible);
        QPointer<DialogRoute> guard = &opening;
        opening.setBarrier(QColor::fromRgba(AppColors::scrim), [guard, barrierDismissible, forceCleanImageCache] {
            if (!barrierDismissible || !guard) {
                return;
            }
            guard->pop();
            if (forceCleanImageCache) {
                if (const auto &clean = DialogServices::instance().forceCleanImageCache) {
                    clean();
                }
            }
        });
        opening.setContent(builder(opening), {});
        opening.setAppBar(true);
    });
    QPointer<DialogRoute> guard = route;
    QObject::connect(&DialogServices::instance(), &DialogServices::ejectedChanged, route, [guard] {
        if (guard) {
            guard->pop();
        }
    });
    return route;
}

DialogRoute *openBasicDialog(QWidget *context, const PageBuilder &builder, const BasicDialogOptions &options)
{
    return openAppDialog(
        context,
        [&builder, &options](DialogRoute &route) -> QWidget * {
            return new BasicDialog(options.backgroundColor, builder(route), options.width, options.height);
        },
        options.forceCleanImageCache, options.barrierDismissible);
}

QCoro::Task<std::optional<QVariant>> awaitRoute(DialogRoute *route)
{
    if (!route) {
        co_return std::nullopt;
    }
    co_return co_await route->result();
}

QCoro::Task<std::optional<QVariant>> showAppDialog(QWidget *context, PageBuilder builder, bool forceCleanImageCache,
                                                   bool barrierDismissible)
{
    return awaitRoute(openAppDialog(context, builder, forceCleanImageCache, barrierDismissible));
}

QCoro::Task<std::optional<QVariant>> showBasicDialog(QWidget *context, PageBuilder builder, BasicDialogOptions options)
{
    return awaitRoute(openBasicDialog(context, builder, options));
}

QCoro::Task<std::optional<QVariant>> showPositionedDialog(QWidget *context, PageBuilder builder,
                                                          std::optional<int> rightInset)
{
    if (floatingWindow() || !context) {
        return awaitRoute(nullptr);
    }
    QPointer<DialogRoute> route = DialogRoute::open(context, [&](DialogRoute &opening) {
        opening.setEscapeDismisses(true);
        QPointer<DialogRoute> self = &opening;
        opening.setBarrier(Qt::transparent, [self] {
            if (self) {
                self->pop();
            }
        });
        opening.setContent(builder(opening), {.kind = DialogRoute::Placement::Kind::positioned,
                                              .left = 162,
                                              .top = 70,
                                              .rightInset = rightInset});
    });
    return awaitRoute(route);
}

DialogRoute *openFullWindowDialog(QWidget *context, const PageBuilder &builder)
{
    if (floatingWindow() || !context) {
        return nullptr;
    }
    return DialogRoute::open(context, [&](DialogRoute &opening) {
        opening.setBarrier(Qt::transparent, {});
        opening.setContent(builder(opening), {.kind = DialogRoute::Placement::Kind::fill});
        opening.setAppBar(true);
    });
}

QCoro::Task<std::optional<QVariant>> showFullWindowDialog(QWidget *context, PageBuilder builder)
{
    return awaitRoute(openFullWindowDialog(context, builder));
}

QCoro::Task<std::optional<QVariant>> showTimeoutMask(QWidget *context)
{
    if (floatingWindow() || !context) {
        return awaitRoute(nullptr);
    }
    QPointer<DialogRoute> route = DialogRoute::open(context, [](DialogRoute &opening) {
        opening.setBarrier(Qt::transparent, {});
        opening.setAppBar(true);
    });
    QTimer::singleShot(timing::scaled(std::chrono::milliseconds(300)), route, [route] {
        if (route) {
            route->pop();
        }
    });
    return awaitRoute(route);
}

QCoro::Task<std::optional<QVariant>> showNetworkLostMask(QWidget *context, ReachabilitySource &reachability)
{
    if (networkLostMaskOpen()) {
        co_return std::nullopt;
    }
    QPointer<ReachabilitySource> source = &reachability;
    const PageBuilder builder = [source](DialogRoute &route) -> QWidget * {
        QPointer<DialogRoute> self = &route;
        return new NetworkLostDialogWrapper(
            [self] {
                if (self) {
                    self->pop();
                }
            },
            *source);
    };
    const BasicDialogOptions options{.barrierDismissible = false, .height = 296, .width = 548};
    DialogRoute *route = openBasicDialog(context, builder, options);
    if (!route) {
        co_return std::nullopt;
    }
    networkLostMaskOpen() = true;
    const auto value = co_await route->result();
    // Cleared whatever closed the mask (the network coming back, a take-over, the window), so
    // that it can appear again.
    networkLostMaskOpen() = false;
    co_return value;
}

bool isNetworkLostMaskOpen()
{
    return networkLostMaskOpen();
}

} // namespace ui
