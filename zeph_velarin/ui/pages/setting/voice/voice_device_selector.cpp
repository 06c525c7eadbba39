#include "ui/pages/setting/voice/voice_device_selector.h"

#include "bloc/observe.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"

#include <QHBoxLayout>

namespace zeph {

VoiceDeviceSelector::VoiceDeviceSelector(VoiceSettingBloc &devices, VoiceDeviceType type, QWidget *parent)
    : QWidget(parent)
    , m_devices(&devices)
    , m_type(type)
{
    setObjectName(type == VoiceDeviceType::microphone ? QStringLiteral("microphoneSelector") : QStringLiteral("headsetSelector"));
    setFixedWidth(kWidth);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_select = new select_ui::Select<QString>({}, this);
    row->addWidget(m_select);
    bloc::observe(devices, this, [this](const VoiceSettingState &state) { render(state); });
}

QList<select_ui::Option<QString>> VoiceDeviceSelector::optionsOf(const VoiceSettingState &state, VoiceDeviceType type)
{
    QList<select_ui::Option<QString>> options;
    for (const VoiceDevice &device : state.devices(type)) {
        const Option<QString> option = VoiceDeviceExt::asOption(device);
        options.append({option.value, option.label, {}, {}});
    }
    return options;
}

void VoiceDeviceSelector::render(const VoiceSettingState &state)
{
    select_ui::SelectConfig<QString> config;
    config.options = optionsOf(state, m_type);
    config.enabled = !config.options.isEmpty();
    config.value = state.selected(m_type);
    config.visibleRows = kVisibleRows;
    config.placeholder = kNoDevice;
    config.onChanged = [devices = m_devices, type = m_type](std::optional<QString> value) {
        if (value && devices && !devices->isClosed()) {
            devices->add(VoiceSettingDeviceChanged{type, *value, false});
        }
    };
    m_select->setConfig(std::move(config));
}

} // namespace zeph
