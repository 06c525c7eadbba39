#include "ui/pages/area/voice_channel_detail/voice_prompt_dialog.h"

#include "bloc/observe.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc_holder.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/dialogs/prompt_dialog.h"

#include <QPointer>

namespace zeph {

QWidget *buildVoicePromptDialog(VoiceChannelDetailBloc *detail)
{
    if (detail == nullptr) {
        return nullptr;
    }
    QPointer<VoiceChannelDetailBloc> holder(detail);
    auto *dialog = new ui::PromptDialog(
        [holder](bool noMore) {
            if (holder && !holder->isClosed()) {
                holder->add(VoiceChannelDetailChangeNoMorePrompt{noMore});
            }
        },
        [holder] {
            if (holder && !holder->isClosed()) {
                holder->add(VoiceChannelDetailCloseOrOpenPrompt{false});
            }
        });
    dialog->setObjectName(QStringLiteral("voicePromptDialog"));
    bloc::observe(*detail, dialog, [dialog](const VoiceChannelDetailState &state) {
        dialog->setState(ui::PromptDialogState{state.showToggleButtonPrompt, state.noMorePrompt});
    });
    return dialog;
}

QWidget *buildVoicePromptDialog(MainBlocsProvider &tree)
{
    return buildVoicePromptDialog(voiceChannelDetailBlocOf(tree.holderAs<VoiceChannelDetailHolder>(MainHolderRow::voiceChannelDetail)));
}

} // namespace zeph
