#include "ui/pages/mixer/headset_icon_wrapper.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/pages/mixer/volume_bar.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QHBoxLayout>

namespace zeph {

HeadsetIconWrapper::HeadsetIconWrapper(MixerContext context, std::function<void()> onSecondaryTap, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_onSecondaryTap(std::move(onSecondaryTap))
{
    setObjectName(QStringLiteral("HeadsetIconWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon({.type = MixerIconType::headphone}, this);
    row->addWidget(m_icon);
    m_popup = new OverlayPopupMixin(m_icon);
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [](const MixerState &state) { return std::pair(state.voiceEntered, state.headsetEnabled); },
                            [this](const std::pair<bool, bool> &selected) { rebuildIcon(selected.second); });
        bloc::observeSelect(*m_context.mixer, this, [](const MixerState &state) { return state.headsetVolume; },
                            [this](double volume) {
                                if (m_bar) {
                                    m_bar->setValue(volume * kScale);
                                }
                            });
    } else {
        rebuildIcon(true);
    }
}

void HeadsetIconWrapper::rebuildIcon(bool headsetOn)
{
    ++m_rebuilds;
    MixerIconProps props;
    props.type = MixerIconType::headphone;
    props.on = headsetOn;
    props.onSecondaryTap = m_onSecondaryTap;
    props.onTap = [context = m_context] { context.send(MixerToggleHeadset{!context.state().headsetEnabled, false}); };
    props.onEnter = [this] { openPopup(); };
    props.onExit = [this] { m_popup->onExitButton(); };
    m_icon->setProps(std::move(props));
}

void HeadsetIconWrapper::openPopup()
{
    if (m_context.floating()) {
        return;
    }
    auto *bar = new VolumeBar({.value = m_context.state().headsetVolume * kScale,
                               .max = kScale,
                               .onChanged = [context = m_context](qreal value) {
                                   context.send(MixerVolumeUpdate{value / kScale, VoiceDeviceType::headset});
                               }});
    m_bar = bar;
    m_popup->showOverlay(new PopupBar(bar));
}

} // namespace zeph
