#include "ui/pages/mixer/microphone_icon_wrapper.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/microphone_disabled_wrapper.h"
#include "ui/pages/mixer/microphone_enabled_wrapper.h"
#include "ui/pages/mixer/mixer_listener.h"

#include <QHBoxLayout>

namespace zeph {

MicrophoneIconWrapper::MicrophoneIconWrapper(MixerContext context, std::function<void()> onSecondaryTap, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_onSecondaryTap(std::move(onSecondaryTap))
{
    setObjectName(QStringLiteral("MicrophoneIconWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_holder = new QWidget;
    auto *inner = new QHBoxLayout(m_holder);
    inner->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_context.floating() ? m_holder : new MixerListener(m_context, m_holder));
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [context = m_context](const MixerState &state) {
                                return Inputs{state.voiceEntered, state.microphoneIsForbidden(context.nowMs()),
                                              state.microphoneEnabled, state.isFreeSpeech, state.personIsTalking(),
                                              state.forceMutedEndTime};
                            },
                            [this](const Inputs &inputs) { rebuild(inputs); });
    } else {
        rebuild(Inputs{});
    }
}

MicrophoneEnabledWrapper *MicrophoneIconWrapper::enabledView() const { return qobject_cast<MicrophoneEnabledWrapper *>(m_shown); }

MicrophoneDisabledWrapper *MicrophoneIconWrapper::disabledView() const
{
    return qobject_cast<MicrophoneDisabledWrapper *>(m_shown);
}

void MicrophoneIconWrapper::rebuild(const Inputs &inputs)
{
    ++m_rebuilds;
    if (inputs.forbidden) {
        if (auto *disabled = disabledView()) {
            disabled->setFreeSpeech(inputs.isFreeSpeech);
            return;
        }
        delete m_shown;
        m_shown = new MicrophoneDisabledWrapper(m_context, inputs.isFreeSpeech, m_holder);
    } else {
        const MicrophoneInputs shown{inputs.isFreeSpeech, inputs.talking, inputs.microphoneEnabled};
        if (auto *enabled = enabledView()) {
            enabled->setInputs(shown);
            return;
        }
        delete m_shown;
        m_shown = new MicrophoneEnabledWrapper(m_context, shown, m_onSecondaryTap, m_holder);
    }
    m_holder->layout()->addWidget(m_shown);
}

} // namespace zeph
