#include "ui/pages/setting/voice/voice_input_sensitivity.h"

#include "bloc/observe.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/value_controls/gradient_slider.h"

#include <QHBoxLayout>

namespace zeph {

VoiceInputSensitivity::VoiceInputSensitivity(VoiceSettingBloc &devices, QWidget *parent)
    : QWidget(parent)
    , m_devices(&devices)
{
    setObjectName(QStringLiteral("VoiceInputSensitivity"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new ui::BoxedText({.width = 150}, this);
    row->addWidget(m_text);
    m_slider = new ui::GradientSlider({.min = 0, .max = 1, .width = 200, .divisions = 100}, this);
    row->addWidget(m_slider);
    row->addStretch(1);
    bloc::observeSelect(devices, this,
                        [](const VoiceSettingState &state) { return std::pair(state.autoInputSensitivity, state.inputSensitivity); },
                        [this](const std::pair<bool, double> &shown) {
                            m_shown = QStringLiteral("麦克风敏感度: ")
                                + (shown.first ? QStringLiteral("禁用") : QString::number(shown.second)) + QLatin1Char(' ');
                            m_text->setProps({.text = m_shown, .width = 150, .action = [this] { toggleAutomatic(); }});
                            ui::GradientSliderProps props = m_slider->props();
                            props.value = shown.second;
                            props.onChanged = [devices = m_devices](qreal value) {
                                if (devices && !devices->isClosed()) {
                                    devices->add(VoiceSettingInputSensitivityChanged{value});
                                }
                            };
                            m_slider->setProps(props);
                        });
}

void VoiceInputSensitivity::toggleAutomatic()
{
    if (m_devices && !m_devices->isClosed()) {
        m_devices->add(VoiceSettingAutoInputSensitivityChanged{!m_devices->state().autoInputSensitivity});
    }
}

} // namespace zeph
