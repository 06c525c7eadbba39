#include "ui/pages/setting/voice/advanced_voice_setting.h"

#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "ui/pages/mixer/debug_voice_button.h"
#include "ui/pages/setting/voice/voice_input_sensitivity.h"
#include "ui/pages/setting/voice/voice_quality_switcher.h"
#include "ui/pages/setting/voice/voice_setting_item.h"

#include <QVBoxLayout>

namespace zeph {

AdvancedVoiceSetting::AdvancedVoiceSetting(MixerContext context, VoiceSettingBloc *devices, VoiceVolumeSource volumes,
                                           QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_debug(env_service::EnvService::enableVoiceSettingDebug())
{
    setObjectName(QStringLiteral("AdvancedVoiceSetting"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    for (const SwitchProps &props : voiceImprovementItems()) {
        auto *item = new VoiceSettingItem(props);
        column->addWidget(item);
        m_items.append(item);
    }
    if (m_debug) {
#ifndef WENDRO_RELEASE_BUILD
        column->addWidget(new DebugVoiceButton(m_context));
#endif
        if (devices != nullptr) {
            column->addWidget(new VoiceQualitySwitcher(*devices));
        }
        column->addWidget(new RealtimeVoiceVolume(std::move(volumes)));
        if (devices != nullptr) {
            column->addWidget(new VoiceInputSensitivity(*devices));
        }
    }
    if (m_context.mixer) {
        bloc::observe(*m_context.mixer, this, [this](const MixerState &state) { render(state); });
    } else {
        render(MixerState{});
    }
}

void AdvancedVoiceSetting::render(const MixerState &state)
{
    const MixerContext context = m_context;
    for (VoiceSettingItem *item : m_items) {
        item->setValue(item->props().valueIn(state), [context](MixerEvent event) { context.send(std::move(event)); });
    }
}

} // namespace zeph
