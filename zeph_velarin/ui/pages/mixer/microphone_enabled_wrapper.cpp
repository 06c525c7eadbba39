#include "ui/pages/mixer/microphone_enabled_wrapper.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/pages/mixer/volume_bar.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QHBoxLayout>

namespace zeph {

MicrophoneEnabledWrapper::MicrophoneEnabledWrapper(MixerContext context, MicrophoneInputs inputs,
                                                   std::function<void()> onSecondaryTap, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_inputs(inputs)
    , m_onSecondaryTap(std::move(onSecondaryTap))
{
    setObjectName(QStringLiteral("MicrophoneEnabledWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon({}, this);
    row->addWidget(m_icon);
    m_popup = new OverlayPopupMixin(m_icon);
    rebuildIcon();
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this, [](const MixerState &state) { return state.microphoneVolume; },
                            [this](double volume) {
                                if (m_bar) {
                                    m_bar->setValue(volume * kScale);
                                }
                            });
    }
}

void MicrophoneEnabledWrapper::setInputs(MicrophoneInputs inputs)
{
    if (inputs == m_inputs) {
        return;
    }
    m_inputs = inputs;
    rebuildIcon();
}

void MicrophoneEnabledWrapper::rebuildIcon()
{
    MixerIconProps props;
    props.type = m_inputs.isFreeSpeech ? MixerIconType::microphoneFreeSpeech : MixerIconType::microphonePressedToSpeech;
    props.on = m_inputs.microphoneOn;
    props.active = m_inputs.microphoneOn && m_inputs.talking;
    props.onSecondaryTap = m_onSecondaryTap;
    props.onTap = [context = m_context] {
        context.send(MixerToggleMicrophone{!context.state().microphoneEnabled, true, false});
    };
    props.onEnter = [this] { openPopup(); };
    props.onExit = [this] { m_popup->onExitButton(); };
    m_icon->setProps(std::move(props));
}

void MicrophoneEnabledWrapper::openPopup()
{
    if (m_context.floating()) {
        return;
    }
    auto *bar = new VolumeBar({.value = m_context.state().microphoneVolume * kScale,
                               .max = kScale,
                               .onChanged = [context = m_context](qreal value) {
                                   context.send(MixerVolumeUpdate{value / kScale, VoiceDeviceType::microphone});
                               }});
    m_bar = bar;
    m_popup->showOverlay(new PopupBar(bar));
}

} // namespace zeph
