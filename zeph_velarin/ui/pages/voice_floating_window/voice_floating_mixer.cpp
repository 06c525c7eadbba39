#include "ui/pages/voice_floating_window/voice_floating_mixer.h"

#include "ui/pages/mixer/headset_icon_wrapper.h"
#include "ui/pages/mixer/microphone_icon_wrapper.h"
#include "ui/pages/mixer/mixer_call_exit_icon.h"
#include "ui/pages/voice_floating_window/voice_floating_speech_type_switcher.h"

#include <QHBoxLayout>

namespace zeph {

VoiceFloatingMixer::VoiceFloatingMixer(MixerContext context, QWidget *parent)
    : QWidget(parent)
{
    context.isFloating = [] { return true; };
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(22);
    m_microphone = new MicrophoneIconWrapper(context);
    row->addWidget(m_microphone, 0, Qt::AlignVCenter);
    row->addSpacing(5);
    m_speechType = new VoiceFloatingSpeechTypeSwitcher(context);
    row->addWidget(m_speechType, 1, Qt::AlignVCenter);
    row->addSpacing(15);
    m_headset = new HeadsetIconWrapper(context);
    row->addWidget(m_headset, 0, Qt::AlignVCenter);
    row->addSpacing(20);
    m_callExit = new MixerCallExitIcon(context, std::nullopt, MixerCallExitIcon::kTooltip);
    row->addWidget(m_callExit, 0, Qt::AlignVCenter);
}

} // namespace zeph
