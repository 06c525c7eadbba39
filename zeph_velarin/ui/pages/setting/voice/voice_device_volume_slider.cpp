#include "ui/pages/setting/voice/voice_device_volume_slider.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/volume_bar.h"

#include <QHBoxLayout>

namespace zeph {

VoiceDeviceVolumeSlider::VoiceDeviceVolumeSlider(MixerContext context, VoiceDeviceType type, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_type(type)
{
    setObjectName(type == VoiceDeviceType::microphone ? QStringLiteral("microphoneVolume") : QStringLiteral("headsetVolume"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const int scale = scaleOf(type);
    m_bar = new VolumeBar({.value = 0,
                           .max = qreal(scale),
                           .onChanged = [context = m_context, type, scale](qreal value) {
                               context.send(MixerVolumeUpdate{value / scale, type});
                           },
                           .width = kWidth},
                          this);
    row->addWidget(m_bar);
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [type](const MixerState &state) {
                                return type == VoiceDeviceType::microphone ? state.microphoneVolume : state.headsetVolume;
                            },
                            [this, scale](double volume) { m_bar->setValue(volume * scale); });
    }
}

} // namespace zeph
