#include "ui/pages/area/screen_share/share_screen_action_mixin.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/local_accompaniment_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/bloc/screen_share/screen_share_holder.h"
#include "logic/bloc/screen_share/screen_share_purchase_bloc.h"
#include "logic/bloc/screen_share/screen_share_purchase_holder.h"
#include "timing/durations.h"
#include "timing/signal_within.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/area/screen_share/claim_screen_share_main.h"
#include "ui/pages/area/screen_share/screen_share_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_page.h"

namespace zeph {

namespace {

// Closes `route` at the holder's next close request.
void closeOnNotifier(ui::DialogRoute *route, ScreenShareBloc &bloc)
{
    const int notifier = bloc.state().closeScreenNotifier;
    QObject::connect(&bloc, &bloc::BlocBase::stateChanged, route, [route, bloc = QPointer<ScreenShareBloc>(&bloc), notifier] {
        if (bloc && bloc->state().closeScreenNotifier != notifier) {
            route->pop();
        }
    });
}

ui::BasicDialogOptions transparentFrame(int width, std::optional<int> height)
{
    ui::BasicDialogOptions options;
    options.backgroundColor = QColor::fromRgba(app_theme::AppColors::transparent);
    options.width = width;
    options.height = height;
    return options;
}

QCoro::Task<> pickerAfterClaim(ShareScreenActionMixin::Holders holders, QPointer<QWidget> context)
{
    if (!context) {
        co_return;
    }
    // Owned by the view the picker opens from: one gone during the pause ends this step.
    timing::Pause pause(timing::scaled(ShareScreenActionMixin::kPickerAfterClaim), context.data());
    const bool paused = co_await pause;
    if (!paused || !context || !holders.share || holders.share->isClosed()) {
        co_return;
    }
    const std::function<void()> openInvitation = holders.openInvitation;
    auto picking = ShareScreenActionMixin::showScreenShareDialog(std::move(holders), context);
    const std::optional<ScreenShareBackType> result = co_await std::move(picking);
    if (result == ScreenShareBackType::screenShareBackInvitation && openInvitation) {
        openInvitation();
    }
}

} // namespace

ShareScreenActionMixin::Holders ShareScreenActionMixin::holdersOf(MainBlocsProvider *provider)
{
    Holders holders;
    if (provider == nullptr) {
        return holders;
    }
    holders.share = ScreenShareHolder::of(provider);
    holders.accompaniment = provider->holderAs<LocalAccompanimentHolder>(MainHolderRow::localAccompaniment);
    if (ScreenSharePurchaseHolder *purchase = ScreenSharePurchaseHolder::of(provider)) {
        holders.purchase = &purchase->bloc();
        holders.user = purchase->user();
        holders.openPurchase = [bloc = holders.purchase] {
            if (bloc && !bloc->isClosed()) {
                bloc->add(ScreenSharePurchaseDialogOpen{});
            }
        };
    }
    holders.openInvitation = [tree = QPointer<MainBlocsProvider>(provider)] {
        if (tree) {
            InvitationRewardsPage::navigate(*tree);
        }
    };
    return holders;
}

QCoro::Task<std::optional<ScreenShareBackType>> ShareScreenActionMixin::showScreenShareDialog(Holders holders, QPointer<QWidget> context)
{
    ScreenShareBloc *bloc = holders.share;
    if (bloc == nullptr || bloc->isClosed() || !context) {
        co_return std::nullopt;
    }
    bloc->add(ScreenShareAllAudioInScreenModeStateUpdate{false});
    bloc->add(ScreenShareSourceListUpdate{});
    bloc->add(ScreenShareConfigUpdate{});
    bloc->add(ScreenShareSourceIndexChange{true});

    const int available = context->window() != nullptr ? context->window()->height() : ScreenShareDialog::kTallHeight;
    const int height = ScreenShareDialog::heightFor(available);
    ui::DialogRoute *route = ui::openBasicDialog(
        context,
        [bloc, holders, height](ui::DialogRoute &opened) -> QWidget * {
            QPointer<ui::DialogRoute> route(&opened);
            ScreenShareDialog::Actions actions;
            actions.close = [route] {
                if (route) {
                    route->pop();
                }
            };
            actions.invite = [route] {
                if (route) {
                    route->pop(QVariant(int(ScreenShareBackType::screenShareBackInvitation)));
                }
            };
            // The plan strip has sent the close request already, which closes this route.
            actions.upgrade = holders.openPurchase;
            actions.stopLoopback = [accompaniment = holders.accompaniment] {
                if (accompaniment) {
                    accompaniment->stopSystemAudioLoopback();
                }
            };
            return new ScreenShareDialog(*bloc, std::move(actions), height);
        },
        transparentFrame(ScreenShareDialog::kWidth, height));
    if (route == nullptr) {
        co_return std::nullopt;
    }
    closeOnNotifier(route, *bloc);
    auto waiting = ui::awaitRoute(route);
    const std::optional<QVariant> result = co_await std::move(waiting);
    if (result && result->toInt() == int(ScreenShareBackType::screenShareBackInvitation)) {
        co_return ScreenShareBackType::screenShareBackInvitation;
    }
    co_return std::nullopt;
}

QCoro::Task<> ShareScreenActionMixin::showClaimScreenShareProDialog(Holders holders, QPointer<QWidget> context)
{
    ScreenShareBloc *bloc = holders.share;
    if (bloc == nullptr || bloc->isClosed() || !context) {
        co_return;
    }
    ui::DialogRoute *route = ui::openBasicDialog(
        context,
        [bloc, holders, context](ui::DialogRoute &opened) -> QWidget * {
            QPointer<ui::DialogRoute> route(&opened);
            return new ClaimScreenShareMain(*bloc, [route, holders, context] {
                if (route) {
                    route->pop();
                }
                auto next = pickerAfterClaim(holders, context); // started, not awaited
            });
        },
        transparentFrame(ClaimScreenShareMain::kWidth, ClaimScreenShareMain::kHeight));
    if (route == nullptr) {
        co_return;
    }
    closeOnNotifier(route, *bloc);
    auto waiting = ui::awaitRoute(route);
    co_await std::move(waiting);
}

} // namespace zeph
