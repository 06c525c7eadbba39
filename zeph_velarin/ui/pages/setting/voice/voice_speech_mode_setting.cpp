#include "ui/pages/setting/voice/voice_speech_mode_setting.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/value_controls/radio_bar.h"

#include <QVBoxLayout>

namespace zeph {

VoiceSpeechModeSetting::VoiceSpeechModeSetting(MixerContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceSpeechModeSetting"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new ui::FixedText({.text = QStringLiteral("语音输入模式"),
                                         .style = app_theme::AppTextStyle::of(16, 500, app_theme::AppColors::textHighlight)}));
    // Choosing the option already chosen sends the mode again.
    m_freeSpeech = new ui::RadioBar({.label = QStringLiteral("自由发言"),
                                     .onChanged = [context](bool) { context.send(MixerSpeechModeChanged{true}); }});
    m_freeSpeech->setObjectName(QStringLiteral("freeSpeechRadio"));
    m_pushToTalk = new ui::RadioBar({.label = QStringLiteral("按键说话"),
                                     .onChanged = [context](bool) { context.send(MixerSpeechModeChanged{false}); }});
    m_pushToTalk->setObjectName(QStringLiteral("pushToTalkRadio"));
    // Their full height even where the scroll area lays the column out at its least size.
    for (ui::RadioBar *radio : {m_freeSpeech, m_pushToTalk}) {
        radio->setFixedHeight(radio->sizeHint().height());
        column->addWidget(radio, 0, Qt::AlignLeft);
    }
    // The key sits under the "按键说话" option it belongs to.
    m_key = new PushToTalkHotkeyRow(context);
    column->addWidget(m_key);
    if (context.mixer) {
        bloc::observeSelect(*context.mixer, this, [](const MixerState &state) { return state.isFreeSpeech; },
                            [this](bool isFreeSpeech) {
                                ui::RadioBarProps free = m_freeSpeech->props();
                                free.checked = isFreeSpeech;
                                m_freeSpeech->setProps(std::move(free));
                                ui::RadioBarProps push = m_pushToTalk->props();
                                push.checked = !isFreeSpeech;
                                m_pushToTalk->setProps(std::move(push));
                            });
    }
}

} // namespace zeph
