#include "ui/pages/setting/voice/hotkey_setting.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "env_service/env_service.h"
#include "service/hotkey/key_code_ext_on_set_int.h"
#include "ui/pages/setting/voice/hotkey_input.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QVBoxLayout>

namespace zeph {

HotKeySetting::HotKeySetting(MixerContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("HotKeySetting"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<std::pair<HotkeyRecordingType, QString>> rows{{HotkeyRecordingType::microphone, QStringLiteral("麦克风开启/关闭")},
                                                        {HotkeyRecordingType::headset, QStringLiteral("扬声器开启/关闭")},
                                                        {HotkeyRecordingType::freeSpeech, QStringLiteral("自由发言/按键说话")}};
    if (env_service::EnvService::enableMusicBot()) {
        rows.append({HotkeyRecordingType::musicBot, QStringLiteral("Music Bot 暂停/继续播放")});
    }
    for (const auto &[type, label] : rows) {
        if (!m_inputs.isEmpty()) {
            column->addSpacing(22);
        }
        column->addWidget(new ui::FixedText({.text = label,
                                             .style = app_theme::AppTextStyle::standard().withSize(14).withColor(
                                                 QColor::fromRgba(app_theme::AppColors::textSecondary)),
                                             .height = 20,
                                             .maxLines = 1}));
        column->addSpacing(12);
        auto *input = new HotkeyInput({});
        input->setObjectName(label);
        column->addWidget(input);
        m_inputs.append({type, input});
        m_labels.append(label);
    }
    if (m_context.mixer) {
        bloc::observe(*m_context.mixer, this, [this](const MixerState &state) { render(state); });
    } else {
        render(MixerState{});
    }
}

QStringList HotKeySetting::labels() const { return m_labels; }

HotkeyInput *HotKeySetting::input(HotkeyRecordingType type) const
{
    for (const auto &[shown, input] : m_inputs) {
        if (shown == type) {
            return input;
        }
    }
    return nullptr;
}

void HotKeySetting::render(const MixerState &state)
{
    for (const auto &[type, input] : m_inputs) {
        const HotkeyKeys keys = state.getHotkeyCode(type);
        input->setProps({.keys = KeyCodeExtOnSetInt::keyCodeNames(keys),
                         .hasKeys = !keys.isEmpty(),
                         .recording = state.hotkeyRecordingType == type,
                         .onStartRecording = [context = m_context, type] { context.send(MixerHotkeyCodeStartRecording{type}); },
                         .onClear = [context = m_context, type] { context.send(MixerHotkeyCodeClear{type}); }});
    }
}

} // namespace zeph
