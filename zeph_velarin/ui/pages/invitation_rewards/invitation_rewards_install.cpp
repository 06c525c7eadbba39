#include "ui/pages/invitation_rewards/invitation_rewards_install.h"

#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/invitation_rewards/invitation_rewards_button.h"
#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_page.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "ui/pages/area/voice_channel_detail/holder_voice_prompt_source.h"

namespace zeph {

void installInvitationRewards(MainHolderSlots &holderSlots, MainWindowPages &pages, const ViewSources &views)
{
    InvitationRewardsHolder::install(holderSlots);
    pages.settingRoutes.append(
        {InvitationRewardsPage::kRoute, [views](MainBlocsProvider &provider) -> QWidget * {
             auto *rewards = provider.holderAs<InvitationRewardsHolder>(MainHolderRow::invitationRewards);
             return rewards != nullptr ? new InvitationRewardsPage(rewards->bloc(), views) : nullptr;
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
    // The card keeps away while the voice detail's collapse hint shows.
    VoicePromptSource *prompt = nullptr;
    if (auto *detail = voiceChannelDetailBlocOf(provider.holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail))) {
        prompt = new HolderVoicePromptSource(detail);
    }
    auto *dialog = new InvitationRewardsDialog(provider.onBoardCubit(), prompt, [scope] {
        if (scope) {
            InvitationRewardsPage::navigate(*scope);
        }
    });
    if (prompt != nullptr) {
        prompt->setParent(dialog);
    }
    return dialog;
}

} // namespace zeph
