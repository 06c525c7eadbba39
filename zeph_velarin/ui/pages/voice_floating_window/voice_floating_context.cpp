#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include "env_service/env_service.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/cubit/internet/internet_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "logic/app_window/app_window_service.h"
#include "ui/pages/mixer/mixer_install.h"

namespace zeph {

bool VoiceFloatingContext::hundred() const
{
    return hundredCells ? hundredCells() : env_service::EnvService::enableVoiceFloatingWindowTestOneHundredPerson();
}

void VoiceFloatingContext::closeWindow() const
{
    if (minimizeOrExit) {
        auto run = minimizeOrExit; // the call may take the window, and this page, away
        run();
        return;
    }
    auto closing = AppWindowService::instance().minimizeOrExit(); // started, not awaited
    Q_UNUSED(closing);
}

void VoiceFloatingContext::restoreWindow() const
{
    if (restore) {
        auto run = restore;
        run();
        return;
    }
    if (mixer.nav && !mixer.nav->isClosed()) {
        mixer.nav->add(NavChangedWindow{false});
    }
}

VoiceFloatingContext voiceFloatingContextOf(MainBlocsProvider &provider, UserSource &users, ImageSource &images)
{
    VoiceFloatingContext context(users, images);
    context.mixer = mixerContextOf(provider);
    context.mixer.isFloating = [] { return true; };
    context.detail = voiceChannelDetailBlocOf(provider.holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail));
    context.internet = &provider.internetCubit();
    context.voiceMembers = &provider.session().voiceMembers();
    QPointer<MainBlocsProvider> tree(&provider);
    context.isVip = [tree] {
        UserHolder *user = tree ? UserHolder::of(tree) : nullptr;
        return user != nullptr && user->bloc().state().isVip();
    };
    return context;
}

} // namespace zeph
