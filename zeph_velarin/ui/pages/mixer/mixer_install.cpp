#include "ui/pages/mixer/mixer_install.h"

#include "data/data/session_context.h"
#include "logic/bloc/mixer/mixer_bloc_holder.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/mixer/mixer.h"

namespace zeph {

MixerContext mixerContextOf(MainBlocsProvider &provider)
{
    MixerContext context;
    if (auto *holder = provider.holderAs<MixerHolder>(MainHolderRow::mixer)) {
        context.mixer = holder->bloc();
    }
    context.nav = &provider.navBloc();
    context.myAreas = &provider.myAreasBloc();
    QPointer<MainBlocsProvider> tree(&provider);
    context.fetchUserInfo = [tree] {
        if (UserHolder *user = tree ? UserHolder::of(tree) : nullptr; user != nullptr && !user->bloc().isClosed()) {
            user->bloc().add(UserFetchInfo{});
        }
    };
    return context;
}

QWidget *buildMixer(MainBlocsProvider &provider, UserSource &users, ImageSource &images)
{
    MixerContext context = mixerContextOf(provider);
    if (!context.mixer) {
        return nullptr;
    }
    return new Mixer(std::move(context), provider.session().identity().uid(), nullptr, users, images);
}

} // namespace zeph
