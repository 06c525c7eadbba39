#include "ui/pages/area/voice_channel_detail/holder_voice_prompt_source.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

namespace zeph {

HolderVoicePromptSource::HolderVoicePromptSource(VoiceChannelDetailBloc *detail, QObject *parent)
    : VoicePromptSource(parent)
    , m_detail(detail)
{
    if (detail == nullptr) {
        return;
    }
    m_shown = detail->state().showToggleButtonPrompt;
    connect(detail, &bloc::BlocBase::stateChanged, this, [this] {
        const bool shown = m_detail->state().showToggleButtonPrompt;
        if (shown != m_shown) {
            m_shown = shown;
            Q_EMIT showToggleButtonPromptChanged(shown);
        }
    });
}

} // namespace zeph
