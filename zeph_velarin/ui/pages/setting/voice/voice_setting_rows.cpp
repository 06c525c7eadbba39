#include "ui/pages/setting/voice/voice_setting_rows.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "ui/pages/setting/voice/hotkey_binding_rows.h"
#include "ui/pages/setting/voice/voice_device_selector.h"
#include "ui/pages/setting/voice/voice_device_volume_slider.h"
#include "ui/text_and_icons/fixed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/value_controls/radio_bar.h"
#include "ui/widgets/microphone_tester/microphone_tester.h"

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

MicrophoneTesterRow::MicrophoneTesterRow(MixerContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MicrophoneTesterRow"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_tester = new MicrophoneTester({.start = [context] { context.send(StartMicTester{}); },
                                     .stop = [context] { context.send(StopMicTester{}); }});
    column->addWidget(m_tester);
    if (context.mixer) {
        bloc::observeSelect(
            *context.mixer, this,
            [](const MixerState &state) { return std::pair(state.isTesterRecording, state.microphoneTesterVolume); },
            [this](const std::pair<bool, double> &shown) {
                // The flag first: a stop clears the marks at once, whatever level was last read.
                m_tester->setTesting(shown.first);
                m_tester->setLevel(shown.second);
            });
    }
}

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
