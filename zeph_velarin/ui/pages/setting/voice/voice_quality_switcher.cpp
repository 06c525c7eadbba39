#include "ui/pages/setting/voice/voice_quality_switcher.h"

#include "bloc/observe.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"

#include <QHBoxLayout>

namespace zeph {

VoiceQualitySwitcher::VoiceQualitySwitcher(VoiceSettingBloc &devices, QWidget *parent)
    : QWidget(parent)
    , m_devices(&devices)
{
    setObjectName(QStringLiteral("VoiceQualitySwitcher"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new ui::BoxedText({}, this);
    row->addWidget(m_text);
    row->addStretch(1);
    bloc::observeSelect(devices, this, [](const VoiceSettingState &state) { return state.audioQuality; },
                        [this](VoiceQualityMode mode) {
                            m_shown = QStringLiteral("quality: ") + toString(mode);
                            m_text->setProps({.text = m_shown, .action = [this] { activate(); }});
                        });
}

void VoiceQualitySwitcher::activate()
{
    if (!m_devices || m_devices->isClosed()) {
        return;
    }
    const VoiceQualityMode now = m_devices->state().audioQuality;
    const VoiceQualityMode next = now == VoiceQualityMode::normal ? VoiceQualityMode::music
                                 : now == VoiceQualityMode::music ? VoiceQualityMode::speech
                                                                  : VoiceQualityMode::normal;
    m_devices->add(VoiceSettingAudioQualityChanged{next});
}

} // namespace zeph
