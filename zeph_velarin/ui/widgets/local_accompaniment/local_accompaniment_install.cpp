#include "ui/widgets/local_accompaniment/local_accompaniment_install.h"

#include "env_service/env_service.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc_holder.h"
#include "logic/bloc/screen_share/screen_share_holder.h"
#include "logic/bloc/screen_share/screen_share_sharing_flag.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/area/voice_channel_detail/voice_detail_slots.h"
#include "ui/widgets/local_accompaniment/holder_accompaniment_menu.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_button.h"

#include <QPointer>

namespace zeph {
namespace {

LocalAccompanimentBloc *blocOf(MainBlocsProvider *tree)
{
    return tree != nullptr ? localAccompanimentBlocOf(tree->holderAs<LocalAccompanimentHolder>(MainHolderRow::localAccompaniment))
                           : nullptr;
}

} // namespace

void installLocalAccompanimentButton(VoiceDetailSlots &places)
{
    places.accompanimentButton = [](QWidget *parent, VoiceChannelDetailBloc *, MainBlocsProvider *tree) -> QWidget * {
        if (env_service::EnvService::disabledLocalAccompaniment()) {
            return nullptr;
        }
        LocalAccompanimentBloc *bloc = blocOf(tree);
        if (bloc == nullptr) {
            return nullptr;
        }
        ScreenShareBloc *share = ScreenShareHolder::of(tree);
        auto *flag = share != nullptr ? new ScreenShareSharingFlag(*share) : nullptr;
        QPointer<ScreenShareSharingFlag> sharing(flag);
        auto *button = new LocalAccompanimentButton(bloc, [sharing] { return sharing && sharing->isScreenSharing(); }, parent);
        if (flag != nullptr) {
            flag->setParent(button);
            QObject::connect(flag, &ScreenShareSharingFlag::changed, button, &LocalAccompanimentButton::refresh);
        }
        return button;
    };
}

HolderAccompanimentMenu *accompanimentMenuFor(MainBlocsProvider *tree)
{
    LocalAccompanimentBloc *bloc = blocOf(tree);
    return bloc != nullptr ? new HolderAccompanimentMenu(bloc) : nullptr;
}

} // namespace zeph
