#include "ui/pages/setting/voice/advanced_voice_setting.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "logic/bloc/voice_setting/voice_setting_bloc.h"
#include "ui/pages/mixer/debug_voice_button.h"
#include "ui/pages/setting/voice/voice_input_sensitivity.h"
#include "ui/pages/setting/voice/voice_quality_switcher.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/value_controls/customer_switch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

bool SwitchProps::valueIn(const MixerState &state) const
{
    if (!switchable || !key) {
        return true;
    }
    if (*key == QLatin1String("echoCancellation")) {
        return state.echoCancellation;
    }
    if (*key == QLatin1String("ai")) {
        return state.ai;
    }
    if (*key == QLatin1String("microphoneBoost")) {
        return state.microphoneBoost;
    }
    return false;
}

const QList<SwitchProps> &voiceImprovementItems()
{
    static const QList<SwitchProps> items{
        {QStringLiteral("弱网抗性"), QStringLiteral("应用弱网对抗算法和拥塞控制算法，提升语音流畅度"), std::nullopt, false, {}},
        {QStringLiteral("回声消除"), QStringLiteral("使用领先技术消除回声，保持语音环境下声音的干净度"),
         QStringLiteral("echoCancellation"), true, [](bool on) -> MixerEvent { return MixerEchoCancellationChange{on}; }},
        {QStringLiteral("AI智能降噪"), QStringLiteral("采用先进的算法和深度学习技术，高效过滤杂音，确保语音清晰"),
         QStringLiteral("ai"), true, [](bool on) -> MixerEvent { return MixerAiChanged{on}; }},
        {QStringLiteral("麦克风增强"), QStringLiteral("通过优化麦克风性能和声音处理，提高声音传达的准确性和清晰度"),
         QStringLiteral("microphoneBoost"), true, [](bool on) -> MixerEvent { return MixerMicrophoneBoostChange{on}; }},
    };
    return items;
}

// ---- the live level ----------------------------------------------------------------------------

RealtimeVoiceVolume::RealtimeVoiceVolume(VoiceVolumeSource source, QWidget *parent)
    : QWidget(parent)
    , m_uid(std::move(source.uid))
{
    setObjectName(QStringLiteral("RealtimeVoiceVolume"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new ui::FixedText({.text = kLoading, .style = AppTextStyle::of(14, 400, AppColors::textStandard)});
    row->addWidget(m_text);
    row->addStretch(1);
    if (source.engine) {
        QObject::connect(source.engine.data(), &RTCMixin::userVoiceVolumeChanged, this,
                         [this](const VoiceVolumeChangedEvent &event) {
                             ui::FixedTextProps props = m_text->props();
                             props.text = textFor(event.data.value(m_uid, 0.0));
                             m_text->setProps(std::move(props));
                         },
                         Qt::QueuedConnection);
    }
}

QString RealtimeVoiceVolume::text() const { return m_text->props().text; }

QString RealtimeVoiceVolume::textFor(double volume)
{
    QString number = QString::number(volume, 'g', 15);
    if (std::isfinite(volume) && !number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e'))) {
        number += QStringLiteral(".0");
    }
    return QStringLiteral("当前音量： ") + number;
}

// ---- one item ----------------------------------------------------------------------------------

VoiceSettingItem::VoiceSettingItem(SwitchProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("voiceItem-") + m_props.title);
    setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ui::FixedText({.text = m_props.title, .style = AppTextStyle::of(14, 400, AppColors::textStandard)}));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new ui::FixedText({.text = m_props.description,
                                      .style = AppTextStyle::of(12, 400, AppColors::textSecondary),
                                      .maxLines = 1}),
                   1);
    if (m_props.switchable) {
        m_switch = new ui::CustomerSwitch(ui::CustomerSwitchProps{});
        m_switch->setObjectName(QStringLiteral("toggle-") + m_props.title);
        m_switch->setAccessibleName(m_props.title + QStringLiteral("开关"));
        row->addWidget(m_switch);
    } else {
        m_inEffect = new ui::FixedText({.text = kInEffect, .style = AppTextStyle::of(12, 400, AppColors::accent)});
        m_inEffect->hide();
        row->addWidget(m_inEffect);
    }
    column->addLayout(row);
}

void VoiceSettingItem::setValue(bool value, std::function<void(MixerEvent)> send)
{
    if (m_switch != nullptr) {
        m_switch->setProps({.value = value, .onToggle = [make = m_props.onChange, send = std::move(send)](bool next) {
                                if (make && send) {
                                    send(make(next));
                                }
                            }});
    } else if (m_inEffect != nullptr) {
        m_inEffect->setVisible(value);
    }
}

bool VoiceSettingItem::showsInEffect() const { return m_inEffect != nullptr && !m_inEffect->isHidden(); }

// ---- the section -------------------------------------------------------------------------------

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
