#include "ui/pages/setting/voice/voice_device_setting_row.h"

#include "app_theme/app_colors.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "ui/pages/setting/voice/voice_device_selector.h"
#include "ui/pages/setting/voice/voice_device_volume_slider.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

namespace {

ui::FixedText *rowTitle(const QString &text)
{
    return new ui::FixedText({.text = text, .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary)});
}

} // namespace

VoiceDeviceSettingRow::VoiceDeviceSettingRow(MixerContext context, VoiceSettingBloc &devices, VoiceDeviceType type,
                                             QString title, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(type == VoiceDeviceType::microphone ? QStringLiteral("microphoneDeviceRow") : QStringLiteral("headsetDeviceRow"));
    setFixedWidth(HotkeyBindingRow::kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(rowTitle(title));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_selector = new VoiceDeviceSelector(devices, type);
    row->addWidget(m_selector);
    row->addStretch(1);
    row->addWidget(new ui::FixedIcon({.source = type == VoiceDeviceType::microphone ? QStringLiteral("assets/vectors/mixer/mic.svg")
                                                                                     : QStringLiteral("assets/vectors/mixer/headphone.svg"),
                                      .size = 20}));
    m_slider = new VoiceDeviceVolumeSlider(std::move(context), type);
    row->addWidget(m_slider);
    column->addLayout(row);
}

} // namespace zeph
