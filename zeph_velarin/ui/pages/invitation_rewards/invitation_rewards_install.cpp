#include "ui/pages/invitation_rewards/invitation_rewards_install.h"

#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/invitation_rewards/invitation_rewards_button.h"
#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_page.h"
#include "ui/screens/main_window/main_window_page_view.h"

namespace zeph {

void installInvitationRewards()
{
    InvitationRewardsHolder::install();
    MainWindowPages::installed().settingRoutes.append(
        {InvitationRewardsPage::kRoute, [](MainBlocsProvider &provider) -> QWidget * {
             auto *rewards = provider.holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards);
             return rewards != nullptr ? new InvitationRewardsPage(rewards->bloc()) : nullptr;
         }});
}

bool hasInvitationRewards(MainBlocsProvider &provider)
{
    return provider.holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards) != nullptr;
}

QWidget *buildInvitationRewardsButton(MainBlocsProvider &provider)
{
    if (!hasInvitationRewards(provider)) {
        return nullptr;
    }
    QPointer<MainBlocsProvider> scope(&provider);
    return new InvitationRewardsButton([scope] {
        if (scope) {
            InvitationRewardsPage::navigate(*scope);
        }
    });
}

QWidget *buildInvitationRewardsPrompt(MainBlocsProvider &provider)
{
    if (provider.holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards) == nullptr) {
        return nullptr;
    }
    QPointer<MainBlocsProvider> scope(&provider);
    // The voice detail's prompt flag joins once the voice detail holder exists.
    return new InvitationRewardsDialog(provider.onBoardCubit(), nullptr, [scope] {
        if (scope) {
            InvitationRewardsPage::navigate(*scope);
        }
    });
}

} // namespace zeph
